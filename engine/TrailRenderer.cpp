/*
 * Records the owner's path as timed points in LateUpdate and turns them into a strip in EmitDraw.
 * Points are appended, so they run from the oldest at the front, the tail, to the newest at the
 * back, the head.
 */
#include "engine/TrailRenderer.h"

#include "engine/GameObject.h"
#include "engine/LineRenderer.h"
#include "engine/World.h"

namespace engine {

Vec2 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return points_[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::LateUpdate() {
  double now = world().time().time;
  // Expiry comes before the emitting check, so a trail that stopped emitting still shrinks away.
  std::erase_if(points_, [&](const Point& p) { return now - p.born > time_; });
  if (!emitting_) return;
  Vec2 here = gameObject()->position();
  if (points_.empty() || Vec2::Distance(points_.back().position, here) >= minVertexDistance_) points_.push_back({here, now});
}

void TrailRenderer::EmitDraw(DrawList& out, const DrawContext& ctx) const {
  if (points_.size() < 2 || time_ <= 0) return;
  double now = World::Current() ? World::Current()->time().time : 0.0;
  std::vector<Vec2> pts;
  std::vector<float> widths;
  std::vector<Color> colors;
  for (const Point& p : points_) {
    // With time_ 0.5, a point born 0.25 s ago has age 0.5; widths 0.2 to 0 then give 0.1.
    float age = static_cast<float>((now - p.born) / time_);  // 0 at the head, 1 at the tail
    age = age < 0 ? 0 : age > 1 ? 1 : age;
    pts.push_back(p.position);
    widths.push_back(startWidth_ + (endWidth_ - startWidth_) * age);
    colors.push_back({startColor_.r + (endColor_.r - startColor_.r) * age, startColor_.g + (endColor_.g - startColor_.g) * age,
                      startColor_.b + (endColor_.b - startColor_.b) * age, startColor_.a + (endColor_.a - startColor_.a) * age});
  }
  LineRenderer::EmitStrip(out, ctx, pts, widths, colors, nullptr);
}

}  // namespace engine
