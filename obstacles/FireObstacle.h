#pragma once
// A fire bubble: its bubble's super power is Fire. A plain shot landing next to it makes it
// burst and burn its six neighbours (GameView::FireBubbles); it shields against powered hits,
// which destroy its bubble without a burst, so one fire never sets off another.

#include "engine/Object.h"
#include "obstacles/BubbleObstacle.h"

namespace bubble {

class FireObstacle : public BubbleObstacle {
 public:
  /// Gives its bubble the fire power.
  void InitFromBubble(Bubble& owner) override;
  /// Seconds from the burst to the end of the fire's bubble.
  static constexpr float kBurstSeconds = 1.0f;

  /// True against a source with a super power.
  bool Shielding(Bubble* source) override;
  /// The burst: landing effect off, sound, burst effect, picture hidden, the burn; leaves the list.
  bool EarlyTakeHit(Bubble* source) override;
  /// Reached only by powered hits (another fire's burn among them): the bubble goes.
  bool LateTakeHit(Bubble* source) override;
  /// A fire bubble that flew onto the board shows its landing effect.
  void OnMoveEnd() override { ShowMoveEndEffect(); }
  void ShowMoveEndEffect();

  static void Read(FireObstacle& o, const nlohmann::json& f, const engine::TemplateContext& ctx);

  engine::Handle<engine::GameObject> bombEffect;
  engine::Handle<engine::GameObject> render;
  engine::Handle<engine::GameObject> moveEndEffect;
};

}  // namespace bubble
