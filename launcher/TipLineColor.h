#pragma once
// The pictures of the aim-line dots: one per bubble colour (blue, which also stands for any
// colour not listed, green, red, yellow, purple, orange) and one for power bubbles. The first
// board of the run hands its pictures over; later boards change nothing.
//
// A plain singleton made on first use; main thread only.

#include <memory>
#include <vector>

#include "core/common/SingleTon.h"
#include "core/levels/BubbleModel.h"

namespace engine {
class Sprite;
}

namespace bubble {

class TipLineColor : public SingleTon<TipLineColor> {
 public:
  /// The index of the power picture.
  static constexpr std::size_t kPowerImage = 6;

  /// Keeps a copy of the pictures the first time; later calls change nothing.
  void SetImages(const std::vector<std::shared_ptr<engine::Sprite>>& images);
  /// The dot picture of a colour; null when no pictures are held.
  std::shared_ptr<engine::Sprite> GetNormalBubbleImage(BubbleModel::Color color) const;
  /// The power picture; null when there is none.
  std::shared_ptr<engine::Sprite> GetSkillBubbleImage() const;

  std::vector<std::shared_ptr<engine::Sprite>> bubbleImages;

 private:
  friend class SingleTon<TipLineColor>;
  TipLineColor() = default;
  std::shared_ptr<engine::Sprite> At(std::size_t index) const;
};

}  // namespace bubble
