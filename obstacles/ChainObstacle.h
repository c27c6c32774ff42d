#pragma once
// A chain around a bubble, with a lock when the level gives it more than one hit: it shields
// the bubble from every hit and loses one lock count per hit; the last one breaks the chain and
// frees the bubble, which pops at the first hit after that.
//
// Ownership: its parts are children of its own object; the chain's object is gone 0.5 s after
// the chain breaks.

#include "engine/Object.h"
#include "obstacles/BubbleObstacle.h"

namespace bubble {

class ChainObstacle : public BubbleObstacle {
 public:
  /// The lock count of the bubble's cell record.
  void InitFromBubble(Bubble& owner) override;
  /// Seconds the break animation shows before the chain's object goes.
  static constexpr float kBreakSeconds = 0.5f;

  bool Shielding(Bubble* source) override;
  bool LateTakeHit(Bubble* source) override;
  /// The chain breaks: its picture gives way to the break animation, then the object goes.
  void SelfDestroy() override;
  /// The level's chain count: 0 or less is one hit without a lock, more shows the lock.
  void InitParam(int chainCount) override;
  using BubbleObstacle::SelfDestroyDelay;
  /// The end of the break animation (its own delayed call): the chain's object goes.
  void SelfDestroyDelay();

  static void Read(ChainObstacle& o, const nlohmann::json& f, const engine::TemplateContext& ctx);

  int lockCount = 1;
  engine::Handle<engine::GameObject> chainRender;
  engine::Handle<engine::GameObject> chainBreak;
  engine::Handle<engine::GameObject> lockRender;
  engine::Handle<engine::GameObject> lockBreak;
};

}  // namespace bubble
