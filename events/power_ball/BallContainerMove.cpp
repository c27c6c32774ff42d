/*
 * Sets the drum's rotation afresh from the fixed-step clock, with no angle carried over, until
 * StopMove disables the component.
 */
#include "events/power_ball/BallContainerMove.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace bubble {

void BallContainerMove::FixedUpdate() {
  const double t = world().time().fixedTime;
  gameObject()->SetLocalRotation(speed * static_cast<float>(std::cos(t)));
}

void BallContainerMove::StopMove() { SetEnabled(false); }

}  // namespace bubble
