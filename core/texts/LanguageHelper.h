#pragma once
// Texts shown to the player: looks a text key up in the language table in the current interface
// language and fills on-screen texts with it, in the word order, font and size that language needs.
//
// The current language is the data hub's (GameData::currentLanguage); the font of each
// language is a font file installed with the game's fonts.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/texts/FontSize.h"
#include "core/texts/Language.h"
#include "core/texts/LocalizedText.h"

namespace bubble {

class LanguageHelper {
 public:
  /// The engine's font names (engine/FontLibrary, files in core/GameFonts): Latin (English,
  /// German, Portuguese), Arabic, Thai and simplified Chinese.
  static constexpr const char* kLatinFont = "DejaVuSans";
  static constexpr const char* kArabicFont = "NotoSansArabic";
  static constexpr const char* kThaiFont = "NotoSansThai";
  static constexpr const char* kChineseFont = "WenQuanYi";

  /// Makes a language current for every later look-up, without storing it (the hub's
  /// SetCurrentLanguage also stores it); texts already shown keep their text.
  static void SetCurrentLanguage(Language language);
  static Language CurrentLanguage();
  /// The font of a language; the Latin font for a value outside the six languages.
  static const char* FontFor(Language language);
  /// The font of the current language.
  static const char* CurrentFont() { return FontFor(CurrentLanguage()); }
  /// True when the current language is Arabic, which puts numbers first.
  static bool ArabicLanguage() { return CurrentLanguage() == Language::Arabic; }

  /// The text of a key in the current language (empty outside the six languages).
  /// Throws std::out_of_range naming the key when the language table lacks it.
  static std::string GetLanguageText(std::string_view name);
  /// The same, or none when the table lacks the key.
  static std::optional<std::string> TryGetLanguageText(std::string_view name);

  /// Fills `text` with the text of `name` between `headStr`, `tail` and `numStr`, in the order of
  /// the current language; sets the size from `fontSize` when given and the font (`font` when
  /// given, except in Arabic and Thai, which always use their own). `numSpace` puts a blank before
  /// `numStr`. A missing key throws std::out_of_range before `text` is touched.
  static void SetLanguageText(LocalizedText& text, std::string_view name,
                              const std::optional<std::string>& font = std::nullopt,
                              const std::optional<FontSize>& fontSize = std::nullopt,
                              std::string_view headStr = {}, std::string_view tail = {},
                              std::string_view numStr = {}, bool numSpace = false);
};

}  // namespace bubble
