#pragma once
// What LanguageHelper needs of an on-screen text: its text, its font file and its size. The
// interface widgets implement it; tests use a plain recorder.

#include <cstdint>
#include <string>

namespace bubble {

class LocalizedText {
 public:
  virtual ~LocalizedText() = default;

  /// Replaces the shown text (UTF-8).
  virtual void SetText(const std::string& text) = 0;
  /// Draws the text with the font in this file.
  virtual void SetFont(const std::string& fontFile) = 0;
  /// Sets the font size in points.
  virtual void SetFontSize(std::int32_t size) = 0;
};

}  // namespace bubble
