#pragma once
// One leg end of the reindeer's walk on a Christmas level: the cell it walks to in a straight line
// and the direction of the step that leads into it (-1 for the walk's start).

#include "board/Vector2Int.h"

namespace bubble {

struct Route {
  Vector2Int pos;  // x = row, y = column
  int dir = -1;    // 0..5 as GameViewHelper::offset2dir; -1 for the first route
  constexpr bool operator==(const Route&) const = default;
};

}  // namespace bubble
