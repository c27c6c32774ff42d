#pragma once
// One point of the boss's patrol on a boss stage: the centre of a marked cell in the local space
// of the board's bubble container, and that cell.

#include "engine/Math.h"

namespace bubble {

struct BossMovePointData {
  engine::Vec2 pos;  // cell centre under the bubble container (z is 0)
  int rowNum = 0;
  int colNum = 0;
};

}  // namespace bubble
