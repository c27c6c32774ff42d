/*
 * Fills one ball of a row, finding in Awake the parts the template left unset and doing without a
 * part that is missing.
 */
#include "events/power_ball/BallItem.h"

#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"

namespace bubble {

void BallItem::Awake() {
  engine::GameObject* ball = gameObject()->GetChild(0);
  if (!ball) return;
  // A text that is already set is kept; only an empty handle is looked up by name.
  if (!numText.get())
    if (engine::GameObject* text = ball->Find("Text")) numText = text->GetComponent<engine::Text>();
  if (!ballIcon.get())
    if (engine::GameObject* image = ball->Find("Image")) ballIcon = image->GetComponent<engine::Image>();
}

void BallItem::Show(const std::string& text) {
  if (engine::Text* t = numText.get()) t->SetText(text);
  if (engine::Image* image = ballIcon.get()) image->gameObject()->SetActive(!text.empty());
}

void BallItem::ShowFlag(const std::string& sprite) {
  if (engine::Image* image = ballIcon.get()) image->SetSprite(sprite);
}

}  // namespace bubble
