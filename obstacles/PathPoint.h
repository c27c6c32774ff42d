#pragma once
// A node of the reindeer's path search: a cell with its steps from the start (g), an estimate of
// the steps left to the goal (h) and the node it was reached from.
//
// Ownership: the search owns every node for the length of one goal's search; `parent` points
// into that storage and is never owned.

#include "board/Vector2Int.h"

namespace bubble {

class PathPoint {
 public:
  /// A node at `pos` (x = row, y = column) for `goal`: g is the parent's g + 1 (0 without one);
  /// h counts rows and columns to the goal, one less where a diagonal step gains both at once.
  PathPoint(Vector2Int pos, Vector2Int goal, const PathPoint* parent);

  int F() const { return g + h; }
  /// Re-parents the node; g follows the new parent, h stays.
  void SetParent(const PathPoint* p);

  int g = 0;
  int h = 0;
  Vector2Int pos;
  const PathPoint* parent = nullptr;
};

}  // namespace bubble
