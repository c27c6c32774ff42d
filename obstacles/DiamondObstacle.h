#pragma once
// A diamond: no hit ever affects it; its bubble leaves the board only by dropping.

#include "obstacles/BubbleObstacle.h"

namespace bubble {

class DiamondObstacle : public BubbleObstacle {
 public:
  bool Shielding(Bubble* source) override;
  bool LateTakeHit(Bubble* source) override;
};

}  // namespace bubble
