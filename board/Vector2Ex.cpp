/*
 * Reflects a velocity off a surface: (3, -4) meeting normal (0, 2) leaves as (3, 4).
 */
#include "board/Vector2Ex.h"

#include <cmath>

namespace bubble {

engine::Vec2 Vector2Ex::FullyBounce(engine::Vec2 velocity, engine::Vec2 normal) {
  if (normal.SqrLength() == 0.f) return velocity;
  const engine::Vec2 n = normal.Normalized();
  return velocity + n * (2.f * std::fabs(engine::Vec2::Dot(velocity, n)));
}

}  // namespace bubble
