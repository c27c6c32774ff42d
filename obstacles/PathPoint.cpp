#include "obstacles/PathPoint.h"

#include <cstdlib>

#include "board/GameViewHelper.h"

namespace bubble {

PathPoint::PathPoint(Vector2Int pos, Vector2Int goal, const PathPoint* parent)
    : g(parent ? parent->g + 1 : 0), pos(pos), parent(parent) {
  const int drow = goal.x - pos.x;
  const int dcol = goal.y - pos.y;
  h = std::abs(drow) + std::abs(dcol);
  // An odd row's diagonal steps lean right, an even row's left: one of them gains a column too.
  const bool odd = GameViewHelper::RowParity(pos.x) == 1;
  if ((odd && dcol > 0) || (!odd && dcol < 0)) --h;
}

void PathPoint::SetParent(const PathPoint* p) {
  parent = p;
  g = p ? p->g + 1 : 0;
}

}  // namespace bubble
