#pragma once
// The reindeer of a special Christmas level: it stands in a cell of the grid and, after every
// round, walks its straight legs (Route) to the highest cells it can reach through empty cells;
// Santa follows its column along the bottom and the board scrolls after it. Standing in row 0 it
// has won the level (GameView::SetReindeerMoveToTop). It turns see-through while the aim would
// land a shot in its cell, and at the win runs off to join the Christmas view's run.
//
// Ownership: a component of the reindeer object (Factory::CreateReindeer), which lives under
// the scrolling "Board" object until the next level's set-up or the board's end. The board and
// Santa are held by handle.

#include <optional>
#include <vector>

#include "board/Vector2Int.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "obstacles/Route.h"

namespace bubble {

class ChristmasView;
class GameView;
class SantaMovement;

class ReindeerMovement : public engine::Component {
 public:
  /// Walking and running speed, world units per second.
  static constexpr float kMoveSpeed = 10.f;
  /// Fade time when the template sets none, seconds.
  static constexpr float kDefaultTransTime = 0.2f;
  /// Where the end run takes the reindeer, in its parent's space, before the view's run.
  static constexpr engine::Vec2 kRunPosition{6.8f, 0.58f};

  /// Walks the routes, one straight leg after the other (the start route already removed).
  void Move(std::vector<Route> routes);
  /// A leg ended (or the walk starts): the next leg, or the end of the walk.
  void OnReindeerMoveEnd(std::vector<Route> routes);
  /// See-through while the aim's landing cell (x = column, y = row; none while not aiming) is
  /// the reindeer's cell.
  void CheckInLine(std::optional<Vector2Int> linePos);
  /// Fades the reindeer and its children to `alpha` (true) or opaque (false) over `transTime`.
  void SetTransparency(bool transparent);
  void SetSantaMovement(SantaMovement* santa);
  /// The end run: Santa and the reindeer go to their run places, then the view's run plays.
  void MoveToRun(ChristmasView* view);

  engine::Handle<GameView> gameView;
  Vector2Int pos;  // the reindeer's cell: x = row, y = column
  float alpha = 0.4f;                   // template value: its opacity while see-through
  float transTime = kDefaultTransTime;  // template value
  bool isTransparency = false;
  engine::Handle<SantaMovement> santaMovement;
};

}  // namespace bubble
