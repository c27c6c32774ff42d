#pragma once
// The boss on a boss level's bubble: it shields against every hit and never leaves its bubble.
//
// interim: the boss itself (its moves between points, its hit and health, the stage end) comes
// with boss levels.

#include "obstacles/BubbleObstacle.h"

namespace bubble {

class BossObstacle : public BubbleObstacle {
 public:
  bool Shielding(Bubble* source) override;
  bool EarlyTakeHit(Bubble* source) override;
};

}  // namespace bubble
