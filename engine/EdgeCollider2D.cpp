/*
 * Builds the chain in world space, adding the offset before the object's matrix, so rotation and
 * scale affect it too.
 */
#include "engine/EdgeCollider2D.h"

#include "engine/GameObject.h"

namespace engine {

Shape2D EdgeCollider2D::WorldShape() const {
  Affine2D m = gameObject()->WorldMatrix();
  std::vector<Vec2> world;
  world.reserve(points_.size());
  for (Vec2 p : points_) world.push_back(m.Apply(p + offset()));
  return Shape2D::Chain(std::move(world));
}

}  // namespace engine
