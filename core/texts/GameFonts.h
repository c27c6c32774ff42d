#pragma once
// The font that draws each of the game's six languages in the window, by language number
// (English 0, Arabic 1, German 2, Portuguese 3, Thai 4, ChineseSimplified 5): the font name to
// give a text (engine::Text::SetFont) and the installed file behind it. The Latin languages use
// DejaVu Sans, Arabic Noto Sans Arabic (shaped right to left), Thai Noto Sans Thai and Simplified
// Chinese WenQuanYi Micro Hei, from the Debian font packages that scripts/deps.sh installs.
// An unknown number gets the Latin font.

#include <string>

namespace bubble {

class GameFonts {
 public:
  static constexpr int kLanguageCount = 6;

  /// The font name for a text in the language.
  static const std::string& FontName(int language);
  /// The installed font file that draws the language's own script.
  static const char* FontFile(int language);
  /// Whether that file is on this machine.
  static bool Installed(int language);
};

}  // namespace bubble
