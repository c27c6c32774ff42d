/*
 * Puts colour sprites on a render object, choosing by the number of colours between its own
 * renderer and its two side children. The static loaders fetch each sprite from the scene's shared
 * helper, so they also work without a ColorBubble at hand.
 */
#include "board/ColorBubble.h"

#include "board/ColorBubbleHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"

namespace bubble {
namespace {
// Logs at every lookup without a helper, so a two-colour bubble logs twice.
ColorBubbleHelper* Helper() {
  ColorBubbleHelper* helper = ColorBubbleHelper::Instance();
  if (!helper) engine::Log::Error("No ColorBubbleHelper in the scene: bubbles show no colour");
  return helper;
}

// Without the child or its renderer the error is logged and the other half is still set. A null
// sprite is passed on to the renderer as it is.
void SetChildSprite(engine::GameObject* parent, const char* name, std::shared_ptr<engine::Sprite> sprite) {
  engine::GameObject* child = parent->Find(name);
  auto* renderer = child ? child->GetComponent<engine::SpriteRenderer>() : nullptr;
  if (!renderer) {
    engine::Log::Error("Two-colour render ", parent->name(), " has no sprite child \"", name, "\"");
    return;
  }
  renderer->SetSprite(std::move(sprite));
}
}  // namespace

void ColorBubble::SetColors(const std::vector<BubbleModel::Color>& colors) {
  if (colors.size() == 2) {
    SetChildSprite(gameObject(), kLeftChild, LoadSidedColorSprite(colors[0], true));
    SetChildSprite(gameObject(), kRightChild, LoadSidedColorSprite(colors[1], false));
  } else if (colors.size() == 1) {
    if (auto* renderer = gameObject()->GetComponent<engine::SpriteRenderer>())
      renderer->SetSprite(LoadSoleColorSprite(colors[0]));
  }
}

std::shared_ptr<engine::Sprite> ColorBubble::LoadSoleColorSprite(BubbleModel::Color color) {
  ColorBubbleHelper* helper = Helper();
  return helper ? helper->soleColor.GetSprite(color) : nullptr;
}

std::shared_ptr<engine::Sprite> ColorBubble::LoadSidedColorSprite(BubbleModel::Color color, bool isLeft) {
  ColorBubbleHelper* helper = Helper();
  if (!helper) return nullptr;
  // Each side has its own sprite set, so a colour may be authored for one half and missing from
  // the other.
  return isLeft ? helper->leftColor.GetSprite(color) : helper->rightColor.GetSprite(color);
}

}  // namespace bubble
