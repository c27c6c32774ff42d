#pragma once
// A picture to draw: a rectangle of a decoded PNG, with its size in pixels, its pivot and how
// many pixels make one world unit (100, so a 100-pixel sprite is one unit wide in the world).
//
// Sprites are shared: Load returns the cached sprite of a resource path (the PNG at the path
// plus ".png" under the assets folder). A missing or unreadable PNG logs one warning and gives
// the default sprite "UIRes/default"; when that is missing too, a plain white square. Pixels
// stay alive as long as a sprite holds them.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Math.h"

struct SDL_Surface;

namespace engine {

class Sprite {
 public:
  static constexpr std::string_view kDefaultPath = "UIRes/default";
  static constexpr float kPixelsPerUnit = 100.f;

  /// The sprite of a resource path, cached; never null (see the fallbacks above).
  static std::shared_ptr<Sprite> Load(std::string_view path);
  /// Whether a PNG exists for the path.
  static bool Exists(std::string_view path);
  /// A white square, the picture of plain-colour graphics.
  static std::shared_ptr<Sprite> White();
  /// A sprite over a rectangle (pixels, top-left origin) of decoded RGBA pixels.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<SDL_Surface> pixels, Rect pixelRect, std::string name);
  /// A sprite over a rectangle of another one's picture (a packed atlas), sharing its pixels:
  /// `rect` is in pixels from the top-left of `atlas`'s rectangle. Null when it does not lie
  /// within that rectangle or has no area.
  static std::shared_ptr<Sprite> Region(const std::shared_ptr<Sprite>& atlas, Rect rect, std::string name);

  std::uint64_t id() const { return id_; }
  const std::string& name() const { return name_; }
  float width() const { return rect_.width; }
  float height() const { return rect_.height; }
  /// The rectangle in the pixels, top-left origin.
  Rect rect() const { return rect_; }
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 p) { pivot_ = p; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  /// Size in world units.
  Vec2 worldSize() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
  /// True for the stand-in of a missing PNG.
  bool isFallback() const { return fallback_; }
  SDL_Surface* surface() const { return pixels_.get(); }

 private:
  static std::shared_ptr<Sprite> Decode(std::string_view path);

  std::uint64_t id_ = 0;
  std::string name_;
  std::shared_ptr<SDL_Surface> pixels_;
  Rect rect_;
  Vec2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = kPixelsPerUnit;
  bool fallback_ = false;
};

}  // namespace engine
