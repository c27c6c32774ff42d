/*
 * Finds a key's row in the language table and writes its text to an on-screen text object.
 * GetLanguageText and SetLanguageText both rest on TryGetLanguageText, which reads the current
 * language on each call, so a language change affects later calls only.
 */
#include "core/texts/LanguageHelper.h"

#include <stdexcept>

#include "core/common/GameData.h"
#include "core/tables/LanguageData.h"

namespace bubble {

void LanguageHelper::SetCurrentLanguage(Language language) { GameData::currentLanguage = language; }

Language LanguageHelper::CurrentLanguage() { return GameData::currentLanguage; }

const char* LanguageHelper::FontFor(Language language) {
  switch (language) {
    case Language::Arabic: return kArabicFont;
    case Language::Thai: return kThaiFont;
    case Language::ChineseSimplified: return kChineseFont;
    case Language::English:
    case Language::German:
    case Language::Portuguese: return kLatinFont;
  }
  // Reached only when a number outside the enumerators was cast to Language.
  return kLatinFont;
}

std::optional<std::string> LanguageHelper::TryGetLanguageText(std::string_view name) {
  const LanguageData* row = LanguageData::Instance().LanguageMap().find(std::string(name));
  // The map's find gives a null pointer for an unknown key, which becomes an empty optional here.
  if (!row) return std::nullopt;
  return row->Text(CurrentLanguage());
}

std::string LanguageHelper::GetLanguageText(std::string_view name) {
  std::optional<std::string> text = TryGetLanguageText(name);
  if (!text) throw std::out_of_range("Data_Language has no text key \"" + std::string(name) + "\"");
  return *text;
}

void LanguageHelper::SetLanguageText(LocalizedText& text, std::string_view name, const std::optional<std::string>& font,
                                     const std::optional<FontSize>& fontSize, std::string_view headStr,
                                     std::string_view tail, std::string_view numStr, bool numSpace) {
  const std::string number = numSpace ? " " + std::string(numStr) : std::string(numStr);
  const std::string looked = GetLanguageText(name);
  const std::string current = CurrentFont();

  if (CurrentLanguage() == Language::Arabic) {
    // Arabic reads right to left: the number leads, and only the Arabic font draws the script.
    text.SetText(number + looked + std::string(headStr) + std::string(tail));
    // Arabic has no fallback size, so a caller that passes fontSize must fill arSize.
    if (fontSize) text.SetFontSize(fontSize->arSize);
    text.SetFont(current);
    return;
  }

  // With headStr "(", text "Level", tail ")", numStr "5" and numSpace set, this shows "(Level) 5".
  text.SetText(std::string(headStr) + looked + std::string(tail) + number);
  if (fontSize) {
    switch (CurrentLanguage()) {
      case Language::English: text.SetFontSize(fontSize->enSize); break;
      case Language::German: text.SetFontSize(fontSize->deSize != 0 ? fontSize->deSize : fontSize->enSize); break;
      case Language::Portuguese:
        // With enSize 30, deSize 26 and ptSize 0, Portuguese gets 26; if deSize is 0 too, it gets
        // 30.
        text.SetFontSize(fontSize->ptSize != 0   ? fontSize->ptSize
                         : fontSize->deSize != 0 ? fontSize->deSize
                                                 : fontSize->enSize);
        break;
      default: break;  // Thai and Chinese keep the size the text has.
    }
  }
  // A caller's font cannot draw Thai, so Thai always takes its own.
  text.SetFont(font && CurrentLanguage() != Language::Thai ? *font : current);
}

}  // namespace bubble
