#include "ui/widgets/TextLocalizer.h"

#include <stdexcept>

#include "core/texts/LanguageHelper.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace bubble {

void TextLocalizer::SetText(const std::string& text) { text_.SetText(text); }
void TextLocalizer::SetFont(const std::string& fontFile) { text_.SetFont(fontFile); }
void TextLocalizer::SetFontSize(std::int32_t size) { text_.SetFontSize(size); }

bool TextLocalizer::Apply(engine::Text* text, std::string_view key) { return Apply(text, key, {}, {}, {}, false); }

bool TextLocalizer::Apply(engine::Text* text, std::string_view key, std::string_view head, std::string_view tail,
                          std::string_view number, bool numSpace) {
  if (!text) return false;
  TextLocalizer target(*text);
  try {
    LanguageHelper::SetLanguageText(target, key, std::nullopt, std::nullopt, head, tail, number, numSpace);
    return true;
  } catch (const std::out_of_range& e) {
    // A text missing from the table is a packaging fault; the dialog still opens and works.
    engine::Log::Error("No text for ", key, ": ", e.what());
    return false;
  }
}

void TextLocalizer::ApplyFormat(engine::Text* text, std::string_view key, std::initializer_list<std::string> args) {
  if (Apply(text, key)) text->SetText(Format(text->text(), args));
}

std::string TextLocalizer::Format(std::string pattern, std::initializer_list<std::string> args) {
  std::size_t index = 0;
  for (const std::string& arg : args) {
    const std::string place = "{" + std::to_string(index++) + "}";
    // Left to right; an argument's own text is not searched for the same place again.
    for (std::size_t at = pattern.find(place); at != std::string::npos; at = pattern.find(place, at + arg.size()))
      pattern.replace(at, place.size(), arg);
  }
  return pattern;
}

}  // namespace bubble
