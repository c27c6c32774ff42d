#include "ui/widgets/TextLocalizer.h"

#include <stdexcept>

#include "core/texts/LanguageHelper.h"
#include "engine/Log.h"
#include "engine/Text.h"

namespace bubble {

void TextLocalizer::SetText(const std::string& text) { text_.SetText(text); }
void TextLocalizer::SetFont(const std::string& fontFile) { text_.SetFont(fontFile); }
void TextLocalizer::SetFontSize(std::int32_t size) { text_.SetFontSize(size); }

void TextLocalizer::Apply(engine::Text* text, std::string_view key) {
  if (!text) return;
  TextLocalizer target(*text);
  try {
    LanguageHelper::SetLanguageText(target, key);
  } catch (const std::out_of_range& e) {
    // A text missing from the table is a packaging fault; the dialog still opens and works.
    engine::Log::Error("No text for ", key, ": ", e.what());
  }
}

}  // namespace bubble
