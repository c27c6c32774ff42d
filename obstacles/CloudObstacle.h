#pragma once
// A cloud: it holds the group of bubbles around it as if it hung from the top (the board's
// held-set search reads the clouds it registered). It shields against every hit, and any hit
// makes it burst; its bubble is gone 0.3 s later.
//
// Ownership: `neighbors` are handles to the bubbles whose drawing order the burst lowered,
// restored when the cloud's bubble goes.

#include <vector>

#include "engine/Object.h"
#include "obstacles/BubbleObstacle.h"

namespace bubble {

class CloudObstacle : public BubbleObstacle {
 public:
  /// Registers with the bubble's board, whose held-set search reads the clouds.
  void InitFromBubble(Bubble& owner) override;
  /// Seconds from the burst to the end of the cloud's bubble.
  static constexpr float kBurstSeconds = 0.3f;

  bool Shielding(Bubble* source) override;
  /// The burst: sound, neighbours drawn below it, effect, picture hidden, unregistered from the
  /// board; leaves the list.
  bool LateTakeHit(Bubble* source) override;
  /// Puts the neighbours back at the bubbles' drawing order, then destroys the bubble's object.
  void DestroyBubbleObj() override;

  static void Read(CloudObstacle& o, const nlohmann::json& f, const engine::TemplateContext& ctx);

  engine::Handle<engine::GameObject> bombEffect;
  engine::Handle<engine::GameObject> render;
  std::vector<engine::Handle<Bubble>> neighbors;
};

}  // namespace bubble
