#pragma once
// A stone shell: it shields its bubble from plain hits; a powered hit destroys the bubble.

#include "obstacles/BubbleObstacle.h"

namespace bubble {

class StoneObstacle : public BubbleObstacle {
 public:
  /// With a source, the bubble is destroyed and the stone leaves the list.
  bool EarlyTakeHit(Bubble* source) override;
};

}  // namespace bubble
