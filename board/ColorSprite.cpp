/*
 * Looks sprites up in a map filled at the first call; pairs added after that call are not seen.
 */
#include "board/ColorSprite.h"

#include "engine/Sprite.h"

namespace bubble {

std::shared_ptr<engine::Sprite> ColorSprite::GetSprite(BubbleModel::Color color) {
  if (!built_) {
    for (const Color2Sprite& pair : color2sprites) dict[pair.color] = pair.sprite;
    built_ = true;
  }
  auto it = dict.find(color);
  return it == dict.end() ? nullptr : it->second;
}

}  // namespace bubble
