#pragma once
// Removes an effect object a fixed time after it starts (explosions, the beam's laser, slime
// splashes).
//
// Ownership: a component on the effect object it removes; the removal takes effect at the end
// of the frame in which the delay has passed.

#include "engine/Component.h"

namespace bubble {

class DestroyDelay : public engine::Component {
 public:
  static constexpr double kDelay = 2.0;  // seconds

  void Start() override;
};

}  // namespace bubble
