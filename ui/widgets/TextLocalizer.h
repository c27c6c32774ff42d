#pragma once
// Lets LanguageHelper fill an interface text: the engine text seen as a LocalizedText, and the
// one call the dialogs use to show a text key in the current language.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/texts/LocalizedText.h"

namespace engine {
class Text;
}

namespace bubble {

class TextLocalizer : public LocalizedText {
 public:
  /// Wraps a text that must outlive the wrapper.
  explicit TextLocalizer(engine::Text& text) : text_(text) {}

  void SetText(const std::string& text) override;
  void SetFont(const std::string& fontFile) override;
  void SetFontSize(std::int32_t size) override;

  /// Shows the text of `key` in the current language, in its font; nothing for a null text. A
  /// key the language table lacks is logged and leaves the text as it was. True when shown.
  static bool Apply(engine::Text* text, std::string_view key);
  /// The same with a head and tail around the text and a number after it (before it in Arabic),
  /// `numSpace` putting a blank before the number (LanguageHelper::SetLanguageText).
  static bool Apply(engine::Text* text, std::string_view key, std::string_view head, std::string_view tail,
                    std::string_view number, bool numSpace);
  /// The same for a text whose table entry holds places "{0}", "{1}"...: each is replaced by the
  /// argument of that number ("Score {0}" with 120 shows "Score 120").
  static void ApplyFormat(engine::Text* text, std::string_view key, std::initializer_list<std::string> args);
  /// `pattern` with every "{i}" replaced by args[i]; places without an argument stay as they are.
  static std::string Format(std::string pattern, std::initializer_list<std::string> args);

 private:
  engine::Text& text_;
};

}  // namespace bubble
