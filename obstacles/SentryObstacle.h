#pragma once
// A sentry: a colourless bubble with a colour of its own that watches the shots flying past.
// It shields against plain hits; a powered hit destroys its bubble.
//
// interim: its trigger (tagged "SentryObstacle", which the shot's flight reports), the shooting
// down of a plain shot of its colour (CheckedTarget, the bullet, the next colour) and its start
// at "event_game_start" come with the sentry's round events.

#include "obstacles/BubbleObstacle.h"

namespace bubble {

class SentryObstacle : public BubbleObstacle {
 public:
  /// The bubble goes and the sentry leaves the list.
  bool EarlyTakeHit(Bubble* source) override;
};

}  // namespace bubble
