#pragma once
// Small 2D vector maths and signed distance functions the sprite looks are built from.
// Distances are in pixels, negative inside a shape, so one rule turns any shape into
// antialiased coverage.

#include <algorithm>
#include <cmath>
#include <vector>

namespace tools {

struct Vec2 {
  float x = 0.f;
  float y = 0.f;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Length(Vec2 a) { return std::sqrt(Dot(a, a)); }

/// The point turned by `radians` about the origin (y grows downwards, so positive turns clockwise).
inline Vec2 Rotate(Vec2 p, float radians) {
  const float c = std::cos(radians), s = std::sin(radians);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

inline float Circle(Vec2 p, Vec2 centre, float radius) { return Length(p - centre) - radius; }

/// An ellipse turned by `radians`; the distance is approximate, which soft highlights tolerate.
inline float Ellipse(Vec2 p, Vec2 centre, Vec2 radii, float radians) {
  const Vec2 q = Rotate(p - centre, -radians);
  const Vec2 n{q.x / radii.x, q.y / radii.y};
  return (Length(n) - 1.f) * std::min(radii.x, radii.y);
}

inline float RoundedBox(Vec2 p, Vec2 centre, Vec2 halfSize, float radius) {
  const Vec2 d = p - centre;
  const Vec2 q{std::fabs(d.x) - halfSize.x + radius, std::fabs(d.y) - halfSize.y + radius};
  const Vec2 outside{std::max(q.x, 0.f), std::max(q.y, 0.f)};
  return Length(outside) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

/// A line segment with round ends of the given radius.
inline float Capsule(Vec2 p, Vec2 a, Vec2 b, float radius) {
  const Vec2 pa = p - a, ba = b - a;
  const float h = std::clamp(Dot(pa, ba) / Dot(ba, ba), 0.f, 1.f);
  return Length(pa - ba * h) - radius;
}

/// Any simple polygon, convex or not.
inline float Polygon(Vec2 p, const std::vector<Vec2>& v) {
  float d = Dot(p - v[0], p - v[0]);
  float sign = 1.f;
  for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const Vec2 e = v[j] - v[i], w = p - v[i];
    const Vec2 b = w - e * std::clamp(Dot(w, e) / Dot(e, e), 0.f, 1.f);
    d = std::min(d, Dot(b, b));
    const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
  }
  return sign * std::sqrt(d);
}

/// The corners of a star with `points` tips, the first tip pointing up.
inline std::vector<Vec2> StarCorners(Vec2 centre, float outer, float inner, int points) {
  std::vector<Vec2> corners;
  const float step = 3.14159265f / static_cast<float>(points);
  for (int i = 0; i < points * 2; ++i) {
    const float r = (i % 2 == 0) ? outer : inner;
    const float a = -3.14159265f / 2.f + step * static_cast<float>(i);
    corners.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
  }
  return corners;
}

/// The outline band of a shape, `width` pixels wide, centred on its edge.
inline float Outline(float distance, float width) { return std::fabs(distance) - width * 0.5f; }
inline float Union(float a, float b) { return std::min(a, b); }
inline float Intersect(float a, float b) { return std::max(a, b); }
inline float Subtract(float a, float b) { return std::max(a, -b); }

}  // namespace tools
