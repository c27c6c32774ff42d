#pragma once
// One ball in the draw machine of the power-ball draw: a ball picture carrying its number as one
// or two digit pictures (child 0 the one-digit group, child 1 the two-digit group), the digits
// drawn above the ball.
//
// A component in the draw dialog's template; the digit pictures of both groups are found when it
// wakes. Main thread only.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Image;
}

namespace bubble {

class PhysicsBall : public engine::Component {
 public:
  engine::Handle<engine::GameObject> num1Trans, num2Trans;
  std::vector<engine::Handle<engine::Image>> num1Sprites, num2Sprites;
  /// The group in use (set by SetNum).
  std::vector<engine::Handle<engine::Image>>* numSprites = nullptr;
  int num = -1;

  void Awake() override;
  /// Shows `n` with the digit sprites (ten, 0 to 9): one digit below 10, else two.
  void SetNum(int n, const std::vector<std::string>& digitSprites);
  /// Replaces the ball's own picture.
  void SetIcon(const std::string& sprite);
  /// Colours the digits in use.
  void SetTextColor(engine::Color color);
};

}  // namespace bubble
