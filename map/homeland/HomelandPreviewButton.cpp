/*
 * Draws a style button's icon and its selected or unselected look.
 */
#include "map/homeland/HomelandPreviewButton.h"

#include "engine/GameObject.h"
#include "engine/Image.h"

namespace bubble {

void HomelandPreviewButton::SetSprite(const std::string& sprite) {
  if (engine::Image* image = icon.get()) image->SetSprite(sprite);
}

void HomelandPreviewButton::SetSelected(const engine::GameObject* go, const std::array<std::string, 2>& sprites) {
  // Each button compares itself with the same `go`, so at most one is selected and null deselects
  // them all.
  const std::size_t s = gameObject() == go ? 1 : 0;
  if (engine::Image* image = bg.get()) {
    image->SetSprite(sprites[s]);
    image->SetNativeSize();
  }
  gameObject()->SetLocalScale(scales[s]);
}

}  // namespace bubble
