/*
 * Counts fixed steps into strokes and strokes into a cycle.
 */
#include "launcher/FingerMove.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace bubble {

void FingerMove::FixedUpdate() {
  if (pause) return;
  if (currentTime < moveTime) {
    gameObject()->SetPosition(gameObject()->position() + speed);
    currentTime += static_cast<float>(world().time().fixedDeltaTime);
    return;
  }
  // Two flips per cycle restore the outward sign, so ResetParam leaves `speed` alone.
  speed = speed * -1.f;
  currentTime = 0.f;
  if (++counter >= kStrokesPerCycle) {
    pause = true;
    counter = 0;
    gameObject()->SetActive(false);
  }
}

void FingerMove::ResetParam() {
  currentTime = 0.f;
  counter = 0;
  pause = false;
}

}  // namespace bubble
