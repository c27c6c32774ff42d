/*
 * Paints shapes, given as signed distance functions, into a float pixel buffer and converts it to
 * bytes. Each Draw turns a pixel's distance into coverage and blends over what is already there,
 * so the order of calls is the order of layers.
 */
#include "tools/Canvas.h"

#include <algorithm>
#include <cmath>

namespace tools {

Rgba Shade(Rgba c, float factor) {
  if (factor <= 1.f) return {c.r * factor, c.g * factor, c.b * factor, c.a};
  return Mix(c, {1.f, 1.f, 1.f, c.a}, std::min(factor - 1.f, 1.f));
}

Rgba Mix(Rgba c, Rgba other, float t) {
  return {c.r + (other.r - c.r) * t, c.g + (other.g - c.g) * t, c.b + (other.b - c.b) * t,
          c.a + (other.a - c.a) * t};
}

Rgba WithAlpha(Rgba c, float alpha) { return {c.r, c.g, c.b, alpha}; }

Canvas::Canvas(int width, int height)
    : mWidth(width), mHeight(height), mPixels(static_cast<std::size_t>(width * height), Rgba{0, 0, 0, 0}) {}

void Canvas::Draw(const Shape& shape, const Paint& paint, float softness) {
  for (int y = 0; y < mHeight; ++y) {
    for (int x = 0; x < mWidth; ++x) {
      const Vec2 p{x + 0.5f, y + 0.5f};
      // With softness 1, a pixel centre on the edge gets 0.5, one half a pixel inside gets 1 and
      // one half a pixel outside gets 0.
      const float coverage = std::clamp(0.5f - shape(p) / softness, 0.f, 1.f);
      if (coverage <= 0.f) continue;
      const Rgba src = paint(p);
      const float a = std::clamp(src.a, 0.f, 1.f) * coverage;
      Rgba& dst = mPixels[static_cast<std::size_t>(y * mWidth + x)];
      // Only the source is scaled by its alpha, since the stored pixel is already premultiplied.
      dst.r = std::clamp(src.r, 0.f, 1.f) * a + dst.r * (1.f - a);
      dst.g = std::clamp(src.g, 0.f, 1.f) * a + dst.g * (1.f - a);
      dst.b = std::clamp(src.b, 0.f, 1.f) * a + dst.b * (1.f - a);
      dst.a = a + dst.a * (1.f - a);
    }
  }
}

void Canvas::Draw(const Shape& shape, Rgba colour, float softness) {
  Draw(shape, [colour](Vec2) { return colour; }, softness);
}

std::vector<std::uint8_t> Canvas::ToRgba8() const {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(mPixels.size() * 4);
  const auto toByte = [](float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
  };
  for (const Rgba& p : mPixels) {
    // Fully transparent pixels carry no colour, which keeps the files small and identical.
    const float inv = p.a > 0.f ? 1.f / p.a : 0.f;
    // A stored 0.25 at alpha 0.5 comes back as 0.5, which is byte 128.
    bytes.push_back(toByte(p.r * inv));
    bytes.push_back(toByte(p.g * inv));
    bytes.push_back(toByte(p.b * inv));
    bytes.push_back(toByte(p.a));
  }
  return bytes;
}

}  // namespace tools
