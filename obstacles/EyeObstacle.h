#pragma once
// An eye on a bubble: open (0) or closed (1), toggled at every round end from the state the level
// gives it; while closed its bubble is neither matched nor passed through by colour matching. It
// never shields, and a hit destroys it.
//
// Ownership: it listens to "event_round_end" from its first frame until its object goes.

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
  /// The animation of each state, by `count`.
  static constexpr std::array<const char*, 2> animName{"Ball_Gate_open", "Ball_Gate_closed"};

  void Start() override;
  bool Shielding(Bubble* source) override;
  bool EarlyTakeHit(Bubble* source) override;
  /// The level's start state picks the eye's animation; a state other than 0 or 1 is logged
  /// and read as open.
  void InitParam(int eyeState) override;
  bool LetsMatchThrough() const override { return count != kClosed; }
  /// The round end: the eye opens or closes, with the round's capped "binary_stone".
  void ChangeState();

  static void Read(EyeObstacle& o, const nlohmann::json& f, const engine::TemplateContext& ctx);

  int count = kClosed;
  std::array<engine::Handle<engine::GameObject>, 2> eyeAnims;  // one per start state
  engine::Handle<engine::GameObject> eyeAnim;                  // the one in use
};

}  // namespace bubble
