/*
 * Moves the knob between -maxOffset and maxOffset on x, either at once or step by step in Update
 * after StartMove; both ways set the look first through SetButtonState.
 */
#include "ui/widgets/SlideButton.h"

#include "engine/GameObject.h"
#include "engine/Image.h"

namespace bubble {

void SlideButton::SetButtonState(bool left) {
  if (auto* l = leftObject.get()) l->SetActive(!left);
  if (auto* r = rightObject.get()) r->SetActive(left);
  const auto& sprite = left ? leftSprite : rightSprite;
  if (auto* image = gameObject()->GetComponent<engine::Image>(); image && sprite) image->SetSprite(sprite);
}

void SlideButton::InitButtonPos(bool left) {
  SetButtonState(left);
  engine::Vec2 p = gameObject()->localPosition();
  gameObject()->SetLocalPosition({left ? -maxOffset : maxOffset, p.y});
}

void SlideButton::StartMove(bool left) {
  moveLeft = left;
  move = true;
  SetButtonState(left);
}

void SlideButton::Update() {
  if (!move) return;
  engine::Vec2 p = gameObject()->localPosition();
  float x = moveLeft ? p.x - moveRate : p.x + moveRate;
  // The last step is cut at the end stop: from -60 a step of 50 would reach -110, so x becomes -75
  // and the slide ends.
  if (moveLeft ? x <= -maxOffset : x >= maxOffset) {
    x = moveLeft ? -maxOffset : maxOffset;
    move = false;
  }
  gameObject()->SetLocalPosition({x, p.y});
}

}  // namespace bubble
