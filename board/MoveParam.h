#pragma once
// The move record of one shot, handed from flight segment to segment and on to the landing.

#include "engine/Math.h"

namespace bubble {

struct MoveParam {
  /// Direction of the current segment; for a beam shot the aim direction its landing works along.
  engine::Vec2 moveDir;
  /// True for a stop at the end of a flight; false when the boss's trigger stopped the shot.
  bool stopEnd = true;
};

}  // namespace bubble
