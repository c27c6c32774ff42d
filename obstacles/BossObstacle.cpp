#include "obstacles/BossObstacle.h"

namespace bubble {

bool BossObstacle::Shielding(Bubble* /*source*/) { return true; }

bool BossObstacle::EarlyTakeHit(Bubble* /*source*/) { return false; }

}  // namespace bubble
