#pragma once
// Spreads water from bubble to bubble after a settled round. Made by the board, which hands
// itself over through `gameView`.
//
// interim: the spread step itself comes with the obstacle subsystem; Spread does nothing yet.

#include "engine/Object.h"

namespace bubble {

class GameView;

class WaterObstacleManager {
 public:
  /// One water spread step after a settled round.
  void Spread();

  engine::Handle<GameView> gameView;
};

}  // namespace bubble
