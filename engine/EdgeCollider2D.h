#pragma once
// An edge collider: an open chain of segments through points in local space, solid from both
// sides (walls and borders of the play field).

#include <vector>

#include "engine/Collider2D.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
 public:
  EdgeCollider2D() : points_{{-0.5f, 0.f}, {0.5f, 0.f}} {}
  explicit EdgeCollider2D(std::vector<Vec2> points) : points_(std::move(points)) {}
  const std::vector<Vec2>& points() const { return points_; }
  /// Needs two points or more; fewer leave a collider that nothing hits.
  void SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
  }
  Shape2D WorldShape() const override;

 private:
  std::vector<Vec2> points_;
};

}  // namespace engine
