/*
 * Answers font questions from one fixed table indexed by language number. The public methods go
 * through FontOf, so the name, the file and the installed check for a number refer to the same
 * entry.
 */
#include "core/texts/GameFonts.h"

#include <array>
#include <filesystem>

#include "engine/FontLibrary.h"

namespace bubble {
namespace {

struct LanguageFont {
  std::string name;
  const char* file;
};

// By language number.
const std::array<LanguageFont, GameFonts::kLanguageCount>& Fonts() {
  // Built on first call and kept for the whole run, so references and pointers into it stay valid.
  static const std::array<LanguageFont, GameFonts::kLanguageCount> fonts{{
      {"DejaVuSans", engine::FontLibrary::kDejaVuFile},          // English
      {"NotoSansArabic", engine::FontLibrary::kNotoArabicFile},  // Arabic
      {"DejaVuSans", engine::FontLibrary::kDejaVuFile},          // German
      {"DejaVuSans", engine::FontLibrary::kDejaVuFile},          // Portuguese
      {"NotoSansThai", engine::FontLibrary::kNotoThaiFile},      // Thai
      {"WenQuanYi", engine::FontLibrary::kWenQuanYiFile},        // ChineseSimplified
  }};
  return fonts;
}

const LanguageFont& FontOf(int language) {
  // Checked before indexing: -1 or 6 gives entry 0.
  bool known = language >= 0 && language < GameFonts::kLanguageCount;
  return Fonts()[static_cast<std::size_t>(known ? language : 0)];
}

}  // namespace

const std::string& GameFonts::FontName(int language) { return FontOf(language).name; }

const char* GameFonts::FontFile(int language) { return FontOf(language).file; }

bool GameFonts::Installed(int language) {
  // With an error code the file check reports failure as false instead of throwing.
  std::error_code ec;
  return std::filesystem::is_regular_file(FontFile(language), ec);
}

}  // namespace bubble
