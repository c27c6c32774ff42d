#pragma once
// One blade of a pinwheel shot's effect: its trigger meets the boss at most once per pinwheel,
// after which every blade of that pinwheel is switched off.
//
// Ownership: a component on a blade object inside the pinwheel's effect (from the template),
// beside the blade's trigger collider; `bubble` is a handle to the pinwheel shot.

#include "board/Bubble.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TriggerListener2D.h"

namespace engine {
class Collider2D;
}

namespace bubble {

class PinwheelEffectMove : public engine::Component, public engine::TriggerListener2D {
 public:
  static constexpr const char* kBossTag = "BossObstacle";

  void Awake() override;

  /// Binds the blade to its pinwheel shot.
  void SetParent(Bubble* pinwheel) { bubble = pinwheel; }
  /// Switches the blade's trigger on or off.
  void SetColliderEnable(bool enabled);

  void OnTriggerEnter2D(engine::Collider2D* other) override;

  engine::Handle<engine::Collider2D> effectCollider;
  engine::Handle<Bubble> bubble;

 private:
  engine::Collider2D* Collider();
};

}  // namespace bubble
