#include "obstacles/AnimalObstacle.h"

namespace bubble {

bool AnimalObstacle::Shielding(Bubble* /*source*/) { return false; }

bool AnimalObstacle::EarlyTakeHit(Bubble* /*source*/) { return true; }

}  // namespace bubble
