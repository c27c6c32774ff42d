#pragma once
// Water over a bubble: it shields the bubble from every hit and one hit washes it off. After a
// round in which nothing popped or matched, water creeps to a neighbour (WaterObstacleManager).
//
// Ownership: the water's object is gone 0.5 s after it washes off.

#include "engine/Object.h"
#include "obstacles/BubbleObstacle.h"

namespace bubble {

class WaterObstacle : public BubbleObstacle {
 public:
  /// Seconds the wash-off animation shows before the water's object goes.
  static constexpr float kWashSeconds = 0.5f;

  bool Shielding(Bubble* source) override;
  /// Washes off and leaves the list.
  bool LateTakeHit(Bubble* source) override;
  /// The picture gives way to the wash-off animation, then the object goes.
  void SelfDestroy() override;
  using BubbleObstacle::SelfDestroyDelay;
  /// The end of the wash-off (its own delayed call): the water's object goes.
  void SelfDestroyDelay();

  static void Read(WaterObstacle& o, const nlohmann::json& f, const engine::TemplateContext& ctx);

  engine::Handle<engine::GameObject> render;
  engine::Handle<engine::GameObject> washAnim;
};

}  // namespace bubble
