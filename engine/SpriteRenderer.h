#pragma once
// A sprite in the world (a bubble, an effect): drawn at its object's transform, one world unit
// per 100 sprite pixels, centred on the sprite's pivot, tinted by its colour. Without a sprite
// nothing is drawn.

#include <memory>
#include <string_view>

#include "engine/AlphaTarget.h"
#include "engine/Math.h"
#include "engine/Renderer.h"

namespace engine {

class Sprite;

class SpriteRenderer : public Renderer, public AlphaTarget {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  /// Loads the sprite of a resource path (a missing one shows "UIRes/default").
  void SetSprite(std::string_view path);
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float alpha() const override { return color_.a; }
  void SetAlpha(float a) override { color_.a = a; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool v) { flipX_ = v; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool v) { flipY_ = v; }
  /// The drawn size in world units (the sprite's own size, before the transform's scale).
  Vec2 size() const;

  void EmitDraw(DrawList& out, const DrawContext& ctx) const override;

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace engine
