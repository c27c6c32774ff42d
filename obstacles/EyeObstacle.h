#pragma once
// An eye on a bubble: open (0) or closed (1); while closed its bubble is neither matched nor
// passed through by colour matching. It never shields, and a hit destroys it.
//
// interim: the eye opens and closes at every round end ("Ball_Gate_open", "Ball_Gate_closed",
// the capped sound "binary_stone") with the eye's round events; until then it keeps the state
// the level gives it.

#include <array>

#include "engine/Object.h"
#include "obstacles/BubbleObstacle.h"

namespace engine {
class Animator;
}  // namespace engine

namespace bubble {

class EyeObstacle : public BubbleObstacle {
 public:
  /// The eye state of the bubble's cell record.
  void InitFromBubble(Bubble& owner) override;
  static constexpr int kOpen = 0;
  static constexpr int kClosed = 1;

  bool Shielding(Bubble* source) override;
  bool EarlyTakeHit(Bubble* source) override;
  /// The level's start state picks the eye's animation; a state other than 0 or 1 is logged
  /// and read as open.
  void InitParam(int eyeState) override;
  bool LetsMatchThrough() const override { return count != kClosed; }

  static void Read(EyeObstacle& o, const nlohmann::json& f, const engine::TemplateContext& ctx);

  int count = kClosed;
  std::array<engine::Handle<engine::GameObject>, 2> eyeAnims;  // one per start state
  engine::Handle<engine::GameObject> eyeAnim;                  // the one in use
};

}  // namespace bubble
