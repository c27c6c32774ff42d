#pragma once
// Wings (a beetle) on a bubble: they never shield, and a hit takes them off (gone 1.5 s later)
// while the bubble pops like a plain one. A winged bubble that a drop cuts off flies back to a
// free cell instead of falling (FlyController), and its landing takes the wings off.

#include <array>

#include "engine/Object.h"
#include "obstacles/BubbleObstacle.h"

namespace engine {
class Animator;
}  // namespace engine

namespace bubble {

class AnimationEvent;

class WingsObstacle : public BubbleObstacle {
 public:
  /// Seconds from the hit to the end of the wings' object.
  static constexpr float kOffSeconds = 1.5f;
  static constexpr std::array<const char*, 3> animNames{"butterfly1", "butterfly2", "butterfly3"};
  /// The animation that shows the landing effect.
  static constexpr int kLandingAnim = 2;

  bool Shielding(Bubble* source) override;
  bool EarlyTakeHit(Bubble* source) override;
  /// Plays animation i of animNames on the beetle; the landing effect shows only for the last.
  void PlayAnim(int i);

  static void Read(WingsObstacle& o, const nlohmann::json& f, const engine::TemplateContext& ctx);

  engine::Handle<engine::Animator> beetle;
  engine::Handle<engine::GameObject> moveEndEffect;
  engine::Handle<AnimationEvent> beetleEvent;  // the flaps' relay on the beetle
};

}  // namespace bubble
