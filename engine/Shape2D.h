#pragma once
// A collider's shape in world space (a circle, a convex polygon or an open chain of segments)
// with the exact geometry the physics queries and the trigger tests need. A plain value.

#include <optional>
#include <vector>

#include "engine/Math.h"

namespace engine {

/// Where a moving circle first touches a shape.
struct CastContact {
  float distance = 0.f;  ///< how far the circle's centre travelled, along the unit direction
  Vec2 point;            ///< the touching point, on the shape's outline
  Vec2 normal;           ///< unit surface normal at that point, facing the incoming circle
};

class Shape2D {
 public:
  enum class Kind { Circle, Polygon, Chain };

  /// Gaps this small between surfaces count as touching, not overlapping (world units).
  static constexpr float kContactSlop = 1e-4f;

  static Shape2D Circle(Vec2 center, float radius);
  /// A convex polygon; the corners may come in either winding.
  static Shape2D Polygon(std::vector<Vec2> corners);
  /// An open chain through the points, solid from both sides.
  static Shape2D Chain(std::vector<Vec2> points);

  Kind kind() const { return kind_; }
  Vec2 center() const { return center_; }  ///< the circle's centre
  float radius() const { return radius_; }  ///< the circle's radius
  const std::vector<Vec2>& points() const { return points_; }
  /// A circle enclosing the shape, for quick rejection.
  Vec2 boundsCenter() const { return boundsCenter_; }
  float boundsRadius() const { return boundsRadius_; }

  /// The same shape moved by an offset.
  Shape2D Translated(Vec2 offset) const;
  /// The point of the shape nearest to p (p itself when p lies inside a circle or polygon).
  Vec2 ClosestPoint(Vec2 p) const;
  /// Distance from p to the shape (0 inside a circle or polygon).
  float Distance(Vec2 p) const { return Vec2::Distance(p, ClosestPoint(p)); }
  /// True when a circle reaches more than kContactSlop into the shape.
  bool OverlapsCircle(Vec2 center, float radius) const;
  /// True when the two shapes share area (or cross, for chains).
  bool Overlaps(const Shape2D& other) const;
  /// The first contact of a circle moving from `origin` along the unit `direction`, within
  /// `maxDistance`. A circle that starts touching the shape hits at distance 0 only when it moves
  /// into it; one that starts overlapping it is the caller's case (see OverlapsCircle).
  std::optional<CastContact> CircleCast(Vec2 origin, float radius, Vec2 direction, float maxDistance) const;

 private:
  struct Edge {
    Vec2 a, b, normal;  // normal: the side this edge is solid from
  };
  void Finish();

  Kind kind_ = Kind::Circle;
  Vec2 center_;
  float radius_ = 0.f;
  std::vector<Vec2> points_;
  std::vector<Edge> edges_;
  Vec2 boundsCenter_;
  float boundsRadius_ = 0.f;
};

}  // namespace engine
