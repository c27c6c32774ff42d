#pragma once
// A fading trail behind a moving object: each frame while `emitting`, its world position is
// recorded when it has moved at least `minVertexDistance`; points older than `time` seconds
// (scaled time) are dropped. Drawn as a strip that narrows and fades from the head to the tail.

#include <vector>

#include "engine/Math.h"
#include "engine/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
 public:
  float time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds < 0 ? 0 : seconds; }
  bool emitting() const { return emitting_; }
  void SetEmitting(bool v) { emitting_ = v; }
  float minVertexDistance() const { return minVertexDistance_; }
  void SetMinVertexDistance(float d) { minVertexDistance_ = d; }
  void SetWidth(float start, float end) { startWidth_ = start; endWidth_ = end; }
  void SetColors(Color start, Color end) { startColor_ = start; endColor_ = end; }
  /// Drops every recorded point now.
  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }
  Vec2 GetPosition(int index) const;

  void LateUpdate() override;
  void EmitDraw(DrawList& out, const DrawContext& ctx) const override;

 private:
  struct Point {
    Vec2 position;
    double born;
  };
  std::vector<Point> points_;
  float time_ = 0.5f;
  bool emitting_ = true;
  float minVertexDistance_ = 0.1f;
  float startWidth_ = 0.2f;
  float endWidth_ = 0.f;
  Color startColor_ = Color::White();
  Color endColor_ = Color::White().WithAlpha(0.f);
};

}  // namespace engine
