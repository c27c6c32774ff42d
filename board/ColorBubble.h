#pragma once
// The component of a colour render: shows one colour on its own sprite renderer, or two colours
// on its children "Left" and "Right", with the sprites of the scene's ColorBubbleHelper.

#include <memory>
#include <vector>

#include "core/levels/BubbleModel.h"
#include "engine/Component.h"

namespace engine {
class Sprite;
}

namespace bubble {

class ColorBubble : public engine::Component {
 public:
  static constexpr const char* kLeftChild = "Left";
  static constexpr const char* kRightChild = "Right";

  /// Two colours: the left half shows the first, the right half the second; one colour: the
  /// whole sprite; any other count changes nothing.
  void SetColors(const std::vector<BubbleModel::Color>& colors);
  /// The whole sprite of a colour; null when there is none (or no helper).
  static std::shared_ptr<engine::Sprite> LoadSoleColorSprite(BubbleModel::Color color);
  /// The left or right half of a colour; null when there is none (or no helper).
  static std::shared_ptr<engine::Sprite> LoadSidedColorSprite(BubbleModel::Color color, bool isLeft);
};

}  // namespace bubble
