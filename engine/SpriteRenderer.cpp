/*
 * Turns a sprite, its pivot, flips and colour into one textured quad for the draw list.
 */
#include "engine/SpriteRenderer.h"

#include "engine/Sprite.h"

namespace engine {

void SpriteRenderer::SetSprite(std::string_view path) { sprite_ = Sprite::Load(path); }

Vec2 SpriteRenderer::size() const { return sprite_ ? sprite_->worldSize() : Vec2{}; }

void SpriteRenderer::EmitDraw(DrawList& out, const DrawContext& ctx) const {
  if (!sprite_) return;
  Vec2 s = sprite_->worldSize();
  Vec2 p = sprite_->pivot();
  Rect local{-p.x * s.x, -p.y * s.y, s.x, s.y};
  // A flip starts at the far edge and runs back: x 1 with width -1 covers 1 to 0.
  Rect uv{flipX_ ? 1.f : 0.f, flipY_ ? 1.f : 0.f, flipX_ ? -1.f : 1.f, flipY_ ? -1.f : 1.f};
  out.AddQuad(ctx, local, sprite_, uv, color_);
}

}  // namespace engine
