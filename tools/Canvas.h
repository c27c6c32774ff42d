#pragma once
// An RGBA image that sprite looks paint into, shape by shape, with antialiased edges.
// Colours are straight-alpha floats in [0, 1]; the canvas keeps them premultiplied so that
// layers blend with the usual "over" rule.

#include "tools/Geometry.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tools {

struct Rgba {
  float r = 0.f;
  float g = 0.f;
  float b = 0.f;
  float a = 1.f;
};

/// A colour from 0-255 channels.
constexpr Rgba Rgb(int r, int g, int b, float a = 1.f) { return {r / 255.f, g / 255.f, b / 255.f, a}; }

/// The colour scaled towards black (factor < 1) or white (factor > 1), alpha kept.
Rgba Shade(Rgba c, float factor);
/// The colour mixed with `other` by `t` in [0, 1].
Rgba Mix(Rgba c, Rgba other, float t);
Rgba WithAlpha(Rgba c, float alpha);

class Canvas {
 public:
  using Shape = std::function<float(Vec2)>;
  using Paint = std::function<Rgba(Vec2)>;

  Canvas(int width, int height);

  int Width() const { return mWidth; }
  int Height() const { return mHeight; }
  Vec2 Centre() const { return {mWidth * 0.5f, mHeight * 0.5f}; }
  /// The smaller side in pixels, the scale every look is drawn at.
  float Size() const { return static_cast<float>(std::min(mWidth, mHeight)); }

  /// Blends `paint` over the pixels the shape covers; `softness` widens the edge ramp (pixels)
  /// for glows and highlights.
  void Draw(const Shape& shape, const Paint& paint, float softness = 1.f);
  void Draw(const Shape& shape, Rgba colour, float softness = 1.f);

  /// Rows top to bottom, 4 bytes per pixel, straight alpha.
  std::vector<std::uint8_t> ToRgba8() const;

 private:
  int mWidth;
  int mHeight;
  std::vector<Rgba> mPixels;  // premultiplied
};

}  // namespace tools
