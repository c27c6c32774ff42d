#pragma once
// Measures single lines of text for layout: the width of a string and the height of a line, in
// the units of the font size asked for. The window uses the real fonts (FontLibrary); headless
// runs and tests use FixedTextMeasurer, whose results do not depend on installed fonts.

#include <string>
#include <string_view>

namespace engine {

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  /// Width of one line of plain text (no tags, no newlines).
  virtual float Width(std::string_view utf8, const std::string& font, float size) = 0;
  /// Distance from one line's top to the next line's top.
  virtual float LineHeight(const std::string& font, float size) = 0;

  /// The measurer in use: the one set last, else the fixed one.
  static TextMeasurer& Current();
  /// Not owned; pass null to return to the fixed measurer. Takes effect on the next layout.
  static void SetCurrent(TextMeasurer* measurer);
};

}  // namespace engine
