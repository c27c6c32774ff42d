/*
 * Maps a bubble colour to a position in one shared picture list, with every lookup going through a
 * bounds check.
 */
#include "launcher/TipLineColor.h"

namespace bubble {

void TipLineColor::SetImages(const std::vector<std::shared_ptr<engine::Sprite>>& images) {
  // Handing over an empty list does not count as the first time: the list stays empty and the next
  // call can still fill it.
  if (bubbleImages.empty()) bubbleImages = images;
}

std::shared_ptr<engine::Sprite> TipLineColor::At(std::size_t index) const {
  return index < bubbleImages.size() ? bubbleImages[index] : nullptr;
}

std::shared_ptr<engine::Sprite> TipLineColor::GetNormalBubbleImage(BubbleModel::Color color) const {
  if (bubbleImages.empty()) return nullptr;
  switch (color) {
    case BubbleModel::Color::Green: return At(1);
    case BubbleModel::Color::Red: return At(2);
    case BubbleModel::Color::Yellow: return At(3);
    case BubbleModel::Color::Purple: return At(4);
    case BubbleModel::Color::Orange: return At(5);
    default: return At(0);
  }
}

std::shared_ptr<engine::Sprite> TipLineColor::GetSkillBubbleImage() const { return At(kPowerImage); }

}  // namespace bubble
