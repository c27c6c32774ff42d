#pragma once
// Cell geometry of the hexagonal board: cell centres, the position-to-cell lookup and the steps
// to the six neighbours. Row 0 is the top row and hangs down from the reference object's origin;
// odd rows are shifted right by half a cell.

#include <array>
#include <functional>
#include <vector>

#include "board/Vector2Int.h"
#include "engine/Math.h"
#include "obstacles/Route.h"

namespace engine {
class GameObject;
}

namespace bubble {

class Bubble;

class GameViewHelper {
 public:
  static constexpr float kCos30 = 0.8660254f;  // row distance over cell diameter
  static constexpr float kTan30 = 0.57735026f;
  static constexpr int kDirectionCount = 6;

  /// Steps of directions 0 to 5 (right, up-right, up-left, left, down-left, down-right) as
  /// (column step, row step), indexed by row parity (0 even, 1 odd).
  static constexpr std::array<std::array<Vector2Int, kDirectionCount>, 2> adjacentsOffset{{
      {{{1, 0}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}}},  // even rows
      {{{1, 0}, {1, -1}, {0, -1}, {-1, 0}, {0, 1}, {1, 1}}},    // odd rows
  }};
  /// The same steps as (row step, column step); a step's position in its list is its direction.
  static const std::array<std::array<Vector2Int, kDirectionCount>, 2> offset2dir;

  /// Distance between the centres of two neighbouring rows.
  static float GetRowDistance(float radius) { return 2.f * radius * kCos30; }
  /// 0 for an even row, 1 for an odd one (negative rows by their absolute value).
  static int RowParity(int row) { return row % 2 == 0 ? 0 : 1; }
  /// The centre of a cell in the space of the object the grid hangs from.
  static engine::Vec2 GetCellCenterLocalPosition(int rowFromTop, int colFromLeft, float radius);
  /// The centre of a cell in world space, following the reference object's current transform.
  static engine::Vec2 GetCellCenterWorldPosition(const engine::GameObject* reference, int rowFromTop,
                                                 int colFromLeft, float radius);
  /// The cell (x = column, y = row) under a bubble's world position, unclamped: row -1 and
  /// columns outside the grid can come out.
  static Vector2Int LocateBubble(const Bubble* bubble, const engine::GameObject* reference, float radius);
  /// The cell (x = column, y = row) under a world position, unclamped.
  static Vector2Int LocateBubble(engine::Vec2 pos, const engine::GameObject* reference, float radius);

  // --- the reindeer's path on Christmas levels (obstacles/GameViewHelperPath.cpp); cells x = row, y = column ---
  /// Gives a cell's walkable neighbours.
  using NeighborFunction = std::function<std::vector<Vector2Int>(int row, int col)>;
  /// The shortest walk from `start` to one of the goals, simplified into straight legs: the goals
  /// are tried in order and a later one wins only with a strictly shorter path. Empty when no
  /// goal is reached or the path has fewer than two cells.
  static std::vector<Route> FindMovePath(Vector2Int start, const std::vector<Vector2Int>& goals,
                                         const NeighborFunction& findNeighbors);
  /// The start, every cell where the path turns, and the end (a path of at least two cells,
  /// start first); each route carries the direction of the step into it.
  static std::vector<Route> SimplifyPath(const std::vector<Vector2Int>& path);
  /// The direction index (0..5) of a step between neighbouring cells; -1 when they are not neighbours.
  static int StepDirection(Vector2Int from, Vector2Int to);
};

}  // namespace bubble
