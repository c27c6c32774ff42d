#pragma once
// A polyline in the world: points in world space (or in the object's space when
// `useWorldSpace` is off), drawn as segments whose width and colour go from the start values to
// the end values along the line. Changes show on the next frame.

#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Renderer.h"

namespace engine {

class Sprite;

class LineRenderer : public Renderer {
 public:
  const std::vector<Vec2>& positions() const { return positions_; }
  void SetPositions(std::vector<Vec2> points) { positions_ = std::move(points); }
  int positionCount() const { return static_cast<int>(positions_.size()); }
  /// Resizes the point list (new points at the origin).
  void SetPositionCount(int n) { positions_.resize(n < 0 ? 0 : static_cast<std::size_t>(n)); }
  /// Sets one point; an index out of range is ignored.
  void SetPosition(int index, Vec2 p);
  bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool v) { useWorldSpace_ = v; }
  bool loop() const { return loop_; }
  void SetLoop(bool v) { loop_ = v; }
  float startWidth() const { return startWidth_; }
  float endWidth() const { return endWidth_; }
  void SetWidth(float start, float end) { startWidth_ = start; endWidth_ = end; }
  Color startColor() const { return startColor_; }
  Color endColor() const { return endColor_; }
  void SetColors(Color start, Color end) { startColor_ = start; endColor_ = end; }
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }

  void EmitDraw(DrawList& out, const DrawContext& ctx) const override;

  /// Draws a strip through world points with per-point widths and colours (shared with trails).
  static void EmitStrip(DrawList& out, const DrawContext& ctx, const std::vector<Vec2>& worldPoints,
                        const std::vector<float>& widths, const std::vector<Color>& colors,
                        const std::shared_ptr<Sprite>& sprite);

 private:
  std::vector<Vec2> positions_;
  bool useWorldSpace_ = true;
  bool loop_ = false;
  float startWidth_ = 0.1f;
  float endWidth_ = 0.1f;
  Color startColor_ = Color::White();
  Color endColor_ = Color::White();
  std::shared_ptr<Sprite> sprite_;
};

}  // namespace engine
