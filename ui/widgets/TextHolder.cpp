/*
 * Forwards text and visibility to the held text, and does nothing when there is none.
 */
#include "ui/widgets/TextHolder.h"

#include "engine/GameObject.h"

namespace bubble {

void TextHolder::SetText(const std::string& value) {
  if (engine::Text* t = text.get()) t->SetText(value);
}

void TextHolder::SetTextActive(bool active) {
  if (engine::Text* t = text.get()) t->gameObject()->SetActive(active);
}

}  // namespace bubble
