#pragma once
// Spreads water from bubble to bubble after a round in which nothing popped or matched: each
// row that holds water may pass one new water obstacle on, sideways before downwards, the
// leftmost water bubble first, from the bottom row of the board up to the first row scrolled
// out of view.
//
// Ownership: a plain object owned by its board (GameView::waterObstacleManager), which hands
// itself over through `gameView`.

#include "board/Vector2Int.h"
#include "engine/Object.h"

namespace bubble {

class Bubble;
class GameView;

class WaterObstacleManager {
 public:
  /// One step of water spreading over the whole board.
  void Spread();
  /// Whether water may spread onto the bubble: one without an obstacle list, or whose obstacles
  /// are all combinable and none of them water (an emptied list qualifies).
  static bool CheckBubbleSpreadable(const Bubble* bubble);
  /// The column held to the board's columns and the row raised to 0 (x = column, y = row).
  Vector2Int Clamp(int col, int row) const;

  engine::Handle<GameView> gameView;

 private:
  /// Water onto the bubble at (row, col) when it takes water.
  static bool TryWater(GameView& view, int row, int col);
};

}  // namespace bubble
