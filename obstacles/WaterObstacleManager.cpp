#include "obstacles/WaterObstacleManager.h"

#include "board/GameView.h"

namespace bubble {

// interim: the water spread of the obstacle subsystem.
void WaterObstacleManager::Spread() {}

}  // namespace bubble
