#pragma once
// A circle collider: a radius around the offset, scaled by the larger of the object's scales.

#include "engine/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  explicit CircleCollider2D(float radius = 0.5f) : radius_(radius) {}
  float radius() const { return radius_; }
  void SetRadius(float radius) {
    radius_ = radius < 0 ? 0 : radius;
    ShapeChanged();
  }
  /// The radius in world units.
  float worldRadius() const;
  Shape2D WorldShape() const override;

 private:
  float radius_;
};

}  // namespace engine
