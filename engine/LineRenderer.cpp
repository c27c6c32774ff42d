/*
 * Turns a list of points into one quad per segment. EmitDraw brings the points to world space,
 * closes the loop if asked and works out a width and colour per point; EmitStrip then builds the
 * quads from those three arrays, which must match in length.
 */
#include "engine/LineRenderer.h"

#include "engine/GameObject.h"
#include "engine/Sprite.h"

namespace engine {
namespace {
Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void LineRenderer::SetPosition(int index, Vec2 p) {
  if (index >= 0 && index < positionCount()) positions_[static_cast<std::size_t>(index)] = p;
}

void LineRenderer::EmitDraw(DrawList& out, const DrawContext& ctx) const {
  std::vector<Vec2> pts = positions_;
  if (!useWorldSpace_) {
    Affine2D m = gameObject()->WorldMatrix();
    for (auto& p : pts) p = m.Apply(p);
  }
  // Needs three points, since closing a two-point line would draw the same segment twice.
  if (loop_ && pts.size() > 2) pts.push_back(pts.front());
  std::vector<float> widths;
  std::vector<Color> colors;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    // The blend goes by point index, not by distance: the second of five points gets 1/4. A single
    // point takes 0, avoiding a division by zero.
    float t = pts.size() > 1 ? static_cast<float>(i) / static_cast<float>(pts.size() - 1) : 0.f;
    widths.push_back(startWidth_ + (endWidth_ - startWidth_) * t);
    colors.push_back(Mix(startColor_, endColor_, t));
  }
  EmitStrip(out, ctx, pts, widths, colors, sprite_);
}

void LineRenderer::EmitStrip(DrawList& out, const DrawContext& ctx, const std::vector<Vec2>& pts,
                             const std::vector<float>& widths, const std::vector<Color>& colors,
                             const std::shared_ptr<Sprite>& sprite) {
  DrawContext world = ctx;
  // The points are already in world space, so the world transform replaces the context's own.
  world.toScreen = ctx.worldToScreen;
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    Vec2 a = pts[i], b = pts[i + 1];
    Vec2 n = Vec2{-(b - a).y, (b - a).x}.Normalized();
    // Coincident points have no direction to widen across, so their segment is skipped.
    if (n == Vec2{}) continue;
    Vec2 na = n * (widths[i] * 0.5f), nb = n * (widths[i + 1] * 0.5f);
    out.AddQuad(world, {a - na, a + na, b + nb, b - nb}, sprite, {0, 0, 1, 1}, Mix(colors[i], colors[i + 1], 0.5f));
  }
}

}  // namespace engine
