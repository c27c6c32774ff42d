/*
 * Gives the circle in world space; scales count by magnitude, so a mirrored object with scale (-2,
 * 1) doubles the radius.
 */
#include "engine/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {

float CircleCollider2D::worldRadius() const {
  Vec2 s = gameObject()->lossyScale();
  return radius_ * std::max(std::fabs(s.x), std::fabs(s.y));
}

Shape2D CircleCollider2D::WorldShape() const {
  return Shape2D::Circle(gameObject()->TransformPoint(offset()), worldRadius());
}

}  // namespace engine
