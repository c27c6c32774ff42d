/*
 * Builds the box's world polygon by sending the four corners of its offset rectangle through the
 * object's world matrix.
 */
#include "engine/BoxCollider2D.h"

#include "engine/GameObject.h"

namespace engine {

Shape2D BoxCollider2D::WorldShape() const {
  Affine2D m = gameObject()->WorldMatrix();
  Vec2 h = size_ * 0.5f, o = offset();
  return Shape2D::Polygon({m.Apply(o + Vec2{-h.x, -h.y}), m.Apply(o + Vec2{h.x, -h.y}),
                           m.Apply(o + Vec2{h.x, h.y}), m.Apply(o + Vec2{-h.x, h.y})});
}

}  // namespace engine
