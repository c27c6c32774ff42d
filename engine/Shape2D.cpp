/*
 * Builds circles, convex polygons and chains, and answers nearest-point, overlap and moving-circle
 * queries on them. Each factory stores its geometry and ends with Finish, which derives the bounds
 * from the final points. ClosestPoint and CircleCast walk the stored edges and their unit normals,
 * and OverlapsCircle builds on ClosestPoint. Two shapes without a circle get a bounds check, then
 * a separating axis test over convex pieces.
 */
#include "engine/Shape2D.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

Vec2 Perp(Vec2 v) { return {v.y, -v.x}; }  // turned clockwise: outward for counter-clockwise corners

Vec2 ClosestOnSegment(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 e = b - a;
  float len2 = e.SqrLength();
  // Keeps a zero-length segment away from the division below.
  if (len2 <= 0.f) return a;
  float s = std::clamp(Vec2::Dot(p - a, e) / len2, 0.f, 1.f);
  return a + e * s;
}

// Entry time of a ray (unit direction) into a circle; none when it misses or moves out.
std::optional<float> RayEnterCircle(Vec2 origin, Vec2 dir, Vec2 c, float r) {
  // With a unit dir the hit times solve t*t + 2*b*t + cc = 0, and the smaller root is the entry.
  // For origin (-5,0), dir (1,0), centre (0,0) and r 2, b is -5, cc 21 and disc 4, so t = 5 - 2 =
  // 3.
  Vec2 m = origin - c;
  float b = Vec2::Dot(m, dir);
  float cc = m.SqrLength() - r * r;
  if (cc <= 0.f) {  // starts within: touching at most, since the caller ruled out overlaps
    if (b >= 0.f) return std::nullopt;
    return 0.f;
  }
  if (b > 0.f) return std::nullopt;
  float disc = b * b - cc;
  if (disc < 0.f) return std::nullopt;
  return -b - std::sqrt(disc);
}

struct Interval {
  float min, max;
};
Interval Project(const std::vector<Vec2>& pts, Vec2 axis) {
  Interval out{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
  for (Vec2 p : pts) {
    float d = Vec2::Dot(p, axis);
    out.min = std::min(out.min, d);
    out.max = std::max(out.max, d);
  }
  return out;
}

void AddAxes(const std::vector<Vec2>& piece, std::vector<Vec2>& axes) {
  for (std::size_t i = 0; i < piece.size(); ++i) {
    Vec2 e = piece[(i + 1) % piece.size()] - piece[i];
    if (e.SqrLength() <= 0.f) continue;
    axes.push_back(Perp(e).Normalized());
    // Two segments on one line, x from 0 to 1 and from 2 to 3, project to the same point on their
    // normal; the axis along them shows the gap.
    if (piece.size() == 2) axes.push_back(e.Normalized());  // segments need their own line too
  }
}

// One axis on which the projections leave a gap, such as [0,2] and [3,5], proves the pieces apart.
// Testing just the edge axes is enough for convex pieces only, which is why chains are split
// first.
bool ConvexOverlap(const std::vector<Vec2>& a, const std::vector<Vec2>& b) {
  std::vector<Vec2> axes;
  AddAxes(a, axes);
  AddAxes(b, axes);
  for (Vec2 axis : axes) {
    Interval ia = Project(a, axis), ib = Project(b, axis);
    if (ia.max < ib.min || ib.max < ia.min) return false;
  }
  return true;
}

std::vector<std::vector<Vec2>> ConvexPieces(const Shape2D& s) {
  if (s.kind() == Shape2D::Kind::Polygon) return {s.points()};
  std::vector<std::vector<Vec2>> out;
  for (std::size_t i = 0; i + 1 < s.points().size(); ++i) out.push_back({s.points()[i], s.points()[i + 1]});
  return out;
}

}  // namespace

Shape2D Shape2D::Circle(Vec2 center, float radius) {
  Shape2D s;
  s.kind_ = Kind::Circle;
  s.center_ = center;
  s.radius_ = std::max(0.f, radius);
  s.Finish();
  return s;
}

Shape2D Shape2D::Polygon(std::vector<Vec2> corners) {
  Shape2D s;
  s.kind_ = Kind::Polygon;
  float area2 = 0.f;
  // Twice the signed area, negative for clockwise corners: (0,0), (0,1), (1,1), (1,0) gives -2 and
  // is reversed, so that Perp faces outward below.
  for (std::size_t i = 0; i < corners.size(); ++i) area2 += Vec2::Cross(corners[i], corners[(i + 1) % corners.size()]);
  if (area2 < 0.f) std::reverse(corners.begin(), corners.end());
  s.points_ = std::move(corners);
  for (std::size_t i = 0; i < s.points_.size(); ++i) {
    Vec2 a = s.points_[i], b = s.points_[(i + 1) % s.points_.size()];
    if ((b - a).SqrLength() > 0.f) s.edges_.push_back({a, b, Perp(b - a).Normalized()});
  }
  s.Finish();
  return s;
}

Shape2D Shape2D::Chain(std::vector<Vec2> points) {
  Shape2D s;
  s.kind_ = Kind::Chain;
  s.points_ = std::move(points);
  for (std::size_t i = 0; i + 1 < s.points_.size(); ++i) {
    Vec2 a = s.points_[i], b = s.points_[i + 1];
    if ((b - a).SqrLength() <= 0.f) continue;
    Vec2 n = Perp(b - a).Normalized();
    // Stored twice with opposite normals: CircleCast skips edges whose normal does not face the
    // motion, so a chain needs one for each side.
    s.edges_.push_back({a, b, n});
    s.edges_.push_back({a, b, -n});
  }
  s.Finish();
  return s;
}

void Shape2D::Finish() {
  if (kind_ == Kind::Circle) {
    boundsCenter_ = center_;
    boundsRadius_ = radius_;
    return;
  }
  if (points_.empty()) return;
  Vec2 lo = points_.front(), hi = points_.front();
  for (Vec2 p : points_) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // The box centre, then the farthest point from it: (0,0), (4,0), (0,2) gives centre (2,1) and
  // radius sqrt(5).
  boundsCenter_ = (lo + hi) * 0.5f;
  boundsRadius_ = 0.f;
  for (Vec2 p : points_) boundsRadius_ = std::max(boundsRadius_, Vec2::Distance(p, boundsCenter_));
}

// A shift leaves normals and radii unchanged, so Finish need not run again.
Shape2D Shape2D::Translated(Vec2 offset) const {
  Shape2D s = *this;
  s.center_ += offset;
  s.boundsCenter_ += offset;
  for (Vec2& p : s.points_) p += offset;
  for (Edge& e : s.edges_) {
    e.a += offset;
    e.b += offset;
  }
  return s;
}

Vec2 Shape2D::ClosestPoint(Vec2 p) const {
  if (kind_ == Kind::Circle) {
    Vec2 d = p - center_;
    float len = d.Length();
    // A p at the centre takes the first branch, so len is above 0 in the division.
    return len <= radius_ ? p : center_ + d * (radius_ / len);
  }
  if (points_.empty()) return p;
  if (kind_ == Kind::Polygon && points_.size() >= 3) {
    bool inside = std::all_of(edges_.begin(), edges_.end(),
                              [&](const Edge& e) { return Vec2::Dot(e.normal, p - e.a) <= 0.f; });
    if (inside) return p;
  }
  Vec2 best = points_.front();
  float bestD = std::numeric_limits<float>::max();
  for (const Edge& e : edges_) {
    Vec2 q = ClosestOnSegment(p, e.a, e.b);
    if (float d = (q - p).SqrLength(); d < bestD) {
      bestD = d;
      best = q;
    }
  }
  return best;
}

bool Shape2D::OverlapsCircle(Vec2 center, float radius) const {
  if (kind_ == Kind::Circle) return Vec2::Distance(center, center_) < radius_ + radius - kContactSlop;
  Vec2 q = ClosestPoint(center);
  // A centre inside the polygon counts even at radius 0, where the distance test below would fail.
  if (q == center && kind_ == Kind::Polygon) return true;
  return Vec2::Distance(q, center) < radius - kContactSlop;
}

bool Shape2D::Overlaps(const Shape2D& other) const {
  if (kind_ == Kind::Circle) return other.OverlapsCircle(center_, radius_);
  if (other.kind_ == Kind::Circle) return OverlapsCircle(other.center_, other.radius_);
  if (Vec2::Distance(boundsCenter_, other.boundsCenter_) > boundsRadius_ + other.boundsRadius_) return false;
  for (auto& a : ConvexPieces(*this))
    for (auto& b : ConvexPieces(other))
      if (ConvexOverlap(a, b)) return true;
  return false;
}

std::optional<CastContact> Shape2D::CircleCast(Vec2 origin, float radius, Vec2 dir, float maxDistance) const {
  if (kind_ == Kind::Circle) {
    // Growing the target by the moving radius reduces the cast to a ray against one circle.
    float reach = radius_ + radius;
    auto t = RayEnterCircle(origin, dir, center_, reach);
    if (!t || *t > maxDistance) return std::nullopt;
    Vec2 at = origin + dir * *t;
    // With both radii 0 the centres coincide at the hit and give no direction, so the normal faces
    // back along the motion.
    Vec2 n = reach > 0.f ? (at - center_) / reach : -dir;
    n = n.Normalized();
    return CastContact{*t, center_ + n * radius_, n};
  }
  std::optional<CastContact> best;
  auto offer = [&](float t, Vec2 point, Vec2 normal) {
    if (t < -kContactSlop || t > maxDistance) return;
    // Rounding can put a touching start slightly past the surface; that still hits, at distance 0.
    t = std::max(t, 0.f);
    if (!best || t < best->distance) best = CastContact{t, point, normal};
  };
  for (const Edge& e : edges_) {
    float approach = Vec2::Dot(e.normal, dir);
    if (approach >= 0.f) continue;
    // Height of the circle's near side above the edge's line. With normal (0,1), origin 3 above,
    // radius 0.6 and dir (0.6,-0.8), gap is 2.4, approach -0.8 and t 3.
    float gap = Vec2::Dot(e.normal, origin - e.a) - radius;
    float t = gap / -approach;
    Vec2 at = origin + dir * t;
    Vec2 edge = e.b - e.a;
    float s = Vec2::Dot(at - e.a, edge) / edge.SqrLength();
    if (s < 0.f || s > 1.f) continue;
    offer(t, e.a + edge * s, e.normal);
  }
  // Contacts beyond an edge's ends were dropped above; here each corner catches them as a circle
  // of the moving radius. On a tie the edge's contact stays, since it was offered first.
  if (radius > 0.f)
    for (Vec2 v : points_)
      if (auto t = RayEnterCircle(origin, dir, v, radius)) offer(*t, v, ((origin + dir * *t) - v).Normalized());
  return best;
}

}  // namespace engine
