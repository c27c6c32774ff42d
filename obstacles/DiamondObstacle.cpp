#include "obstacles/DiamondObstacle.h"

namespace bubble {

bool DiamondObstacle::Shielding(Bubble* /*source*/) { return true; }

bool DiamondObstacle::LateTakeHit(Bubble* /*source*/) { return false; }

}  // namespace bubble
