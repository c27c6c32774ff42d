#pragma once
// A slime bomb: a plain shot landing next to it makes it burst and throw slime onto the bubbles
// within two cells (GameView::SpreadBombSlime); it shields against powered hits, which destroy
// its bubble without a burst.
//
// Ownership: `neighbors` are handles to the bubbles whose drawing order the burst lowered,
// restored when the bomb's bubble goes 1 s after the burst.

#include <vector>

#include "engine/Object.h"
#include "obstacles/BubbleObstacle.h"

namespace bubble {

class BombSlimeObstacle : public BubbleObstacle {
 public:
  /// Seconds from the burst to the end of the bomb's bubble.
  static constexpr float kBurstSeconds = 1.0f;

  /// True against a source with a super power.
  bool Shielding(Bubble* source) override;
  /// The burst: neighbours drawn below it, effect, sound, slime thrown; leaves the list.
  bool EarlyTakeHit(Bubble* source) override;
  /// Reached only by powered hits: the bubble goes; the bomb stays in the list.
  bool LateTakeHit(Bubble* source) override;
  /// Puts the neighbours back at the bubbles' drawing order, then destroys the bubble's object.
  void DestroyBubbleObj() override;

  static void Read(BombSlimeObstacle& o, const nlohmann::json& f, const engine::TemplateContext& ctx);

  engine::Handle<engine::GameObject> bombEffect;
  engine::Handle<engine::GameObject> render;
  std::vector<engine::Handle<Bubble>> neighbors;
};

}  // namespace bubble
