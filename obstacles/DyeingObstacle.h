#pragma once
// A dye bubble: a plain shot landing next to it makes it burst and throw colour onto the
// bubbles within two cells (GameView::ChangeNeighborsColors); it shields against powered hits,
// which destroy its bubble without a burst.
//
// Ownership: `neighbors` are handles to the bubbles whose drawing order the burst lowered,
// restored when the dye's bubble goes 1 s after the burst.

#include <vector>

#include "engine/Object.h"
#include "obstacles/BubbleObstacle.h"

namespace bubble {

class DyeingObstacle : public BubbleObstacle {
 public:
  /// Seconds from the burst to the end of the dye's bubble.
  static constexpr float kBurstSeconds = 1.0f;

  /// True against a source with a super power.
  bool Shielding(Bubble* source) override;
  /// The burst: neighbours drawn below it, the colours thrown, picture hidden, sound; leaves the list.
  bool EarlyTakeHit(Bubble* source) override;
  /// Reached only by powered hits: the bubble goes; the dye stays in the list.
  bool LateTakeHit(Bubble* source) override;
  /// Puts the neighbours back at the bubbles' drawing order, then destroys the bubble's object.
  void DestroyBubbleObj() override;

  static void Read(DyeingObstacle& o, const nlohmann::json& f, const engine::TemplateContext& ctx);

  engine::Handle<engine::GameObject> render;
  std::vector<engine::Handle<Bubble>> neighbors;
};

}  // namespace bubble
