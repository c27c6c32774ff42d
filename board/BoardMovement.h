#pragma once
// Scrolls the board object ("Board") vertically so that the lowest row of bubbles sits a fixed
// height above the launcher, never letting the top row come below `viewportTop`; puts the board
// at its start height before a level. Every move ends by posting "event_set_board_end".
//
// Ownership: a component on the board object; the board (`GameView`) hands itself over when it
// is created. Moves are tweens named "MoveBoard" that begin on the next frame.

#include <optional>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class SortingGroup;
}

namespace bubble {

class GameView;

class BoardMovement : public engine::Component {
 public:
  static constexpr const char* kMoveName = "MoveBoard";
  static constexpr float kInitMoveSpeed = 15.f;     // world units per second
  static constexpr int kSetUpSortingOrder = -1;     // drawing order of the board during a set-up move
  static constexpr float kSameHeight = 1e-4f;       // world units: heights closer than this are one

  /// Takes over the board and derives the Christmas distance from its row distance.
  void SetGameView(GameView* view);
  GameView* gameView() const { return gameView_.get(); }

  /// Scrolls to the play height at `speed` units per second; with `needSorting` (not on a boss
  /// level) under a temporary drawing group of order -1. Does nothing when already there.
  void AdjustBoardPosition(float speed, bool needSorting, bool boss);
  /// The start height: `viewportBottom` (normal) or `viewportTop` (boss), at once or moving at 15.
  void SetInitPosition(bool bossLevel, bool needMove);
  /// End of a move: `isMoving` clears, "event_set_board_end" is posted, the group goes.
  void OnAdjustBoardPositionFinish();
  /// The height the board is scrolled to for play, in world units.
  float TargetHeight() const;

  bool isMoving() const { return isMoving_; }

  // --- the Christmas scroll that follows the reindeer (obstacles/BoardMovementChristmas.cpp) ---
  /// Rows the reindeer may stand above the lowest bubble row before the board follows it.
  static constexpr int kChristmasRowsAbove = 7;
  static constexpr float kChristmasMoveSpeed = 10.f;  // world units per second
  /// After a climbing leg (with the row it climbs to) or at the end of a walk (without): follows
  /// the reindeer, sweeping the lowest rows that come too near the launcher or fall too far below it.
  void AdjustBoardPositionChristmas(std::optional<int> rowFromTop);
  /// Each step of a Christmas scroll: with `clearRows`, sweeps the lowest row once it is nearer
  /// the launcher than `reindeerDistance`.
  void OnAdjustBoardPositionChristmasUpdate(bool clearRows);
  /// End of a Christmas scroll: `isMoving` clears, "event_set_board_end", the board's flag clears.
  void OnAdjustBoardPositionChristmasFinish();

  float distance = 0.f;  // wanted height of the lowest row's centre above the launcher
  float reindeerDistance = 0.f;
  float christmasBoardLowPos = 5.4f;
  engine::Handle<engine::SortingGroup> sortingGroup;

 private:
  void StartMove(float dy, float speed);
  void StartChristmasMove(float dy, bool clearRows);

  engine::Handle<GameView> gameView_;
  bool isMoving_ = false;
};

}  // namespace bubble
