#pragma once
// A slow, steady drift downwards, a fixed step per physics step.
//
// Ownership: a component on the drifting object (placed by object templates); it moves the
// object's local position in the physics phase.

#include "engine/Component.h"
#include "engine/Math.h"

namespace bubble {

class BubbleDropMove : public engine::Component {
 public:
  static constexpr float kMinStep = 0.2f;  // world units per physics step
  static constexpr float kMaxStep = 0.3f;

  void Awake() override;
  void FixedUpdate() override;

  engine::Vec2 speed;
};

}  // namespace bubble
