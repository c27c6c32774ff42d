#pragma once
// Vector helpers of the shot flight: the reflection of a velocity at a wall.

#include "engine/Math.h"

namespace bubble {

class Vector2Ex {
 public:
  /// The velocity after meeting a surface of that normal: v + 2·n·|v·n| with n of unit length.
  /// The result always leaves along the normal's side; a velocity already leaving is pushed
  /// further away rather than turned back. A zero normal leaves the velocity as it is.
  static engine::Vec2 FullyBounce(engine::Vec2 velocity, engine::Vec2 normal);
};

}  // namespace bubble
