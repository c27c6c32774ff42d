#include "obstacles/SentryObstacle.h"

namespace bubble {

bool SentryObstacle::EarlyTakeHit(Bubble* /*source*/) {
  DestroyBubble();
  return true;
}

}  // namespace bubble
