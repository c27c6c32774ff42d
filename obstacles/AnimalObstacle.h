#pragma once
// A caged animal on a bubble: it never shields, and a hit frees it and takes it off the bubble.
//
// interim: the freed animal's walk to the counter panel (AnimalController::CreateAnimal) comes
// with animal levels; until then a hit only takes the cage off.

#include "obstacles/BubbleObstacle.h"

namespace bubble {

class AnimalObstacle : public BubbleObstacle {
 public:
  bool Shielding(Bubble* source) override;
  bool EarlyTakeHit(Bubble* source) override;
};

}  // namespace bubble
