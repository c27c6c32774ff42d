/*
 * A null source changes nothing; any other destroys the bubble.
 */
#include "obstacles/StoneObstacle.h"

namespace bubble {

bool StoneObstacle::EarlyTakeHit(Bubble* source) {
  if (!source) return false;
  DestroyBubble();
  return true;
}

}  // namespace bubble
