/*
 * Appends commands whose corners are already in screen pixels, and compares frames command by
 * command.
 */
#include "engine/DrawList.h"

#include "engine/Sprite.h"

namespace engine {

void DrawList::Clear() { commands_.clear(); }

DrawCommand& DrawList::AddQuad(const DrawContext& ctx, Rect r, std::shared_ptr<const Sprite> sprite, Rect uv,
                               Color color) {
  // Corner order must match DrawCommand: lower-left, upper-left, upper-right, lower-right.
  return AddQuad(ctx, {Vec2{r.x, r.y}, Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y + r.height}, Vec2{r.x + r.width, r.y}},
                 std::move(sprite), uv, color);
}

DrawCommand& DrawList::AddQuad(const DrawContext& ctx, const std::array<Vec2, 4>& local,
                               std::shared_ptr<const Sprite> sprite, Rect uv, Color color) {
  // The returned reference points into the vector, so the next AddQuad may invalidate it; finish
  // changing the command first.
  DrawCommand& c = commands_.emplace_back();
  for (int i = 0; i < 4; ++i) c.corners[static_cast<std::size_t>(i)] = ctx.toScreen.Apply(local[static_cast<std::size_t>(i)]);
  c.sprite = std::move(sprite);
  c.uv = uv;
  // Colour alpha 0.5 under a context alpha of 0.5 gives 0.25.
  c.color = color.WithAlpha(color.a * ctx.alpha);
  c.clipped = ctx.clipped;
  c.clip = ctx.clip;
  c.source = ctx.source;
  return c;
}

int DrawList::IndexOf(const GameObject* source) const {
  for (std::size_t i = 0; i < commands_.size(); ++i)
    if (commands_[i].source == source) return static_cast<int>(i);
  return -1;
}

bool DrawList::SameLook(const DrawList& other) const {
  // Comparing sizes first keeps the index below valid in both lists.
  if (!(background_ == other.background_) || commands_.size() != other.commands_.size()) return false;
  for (std::size_t i = 0; i < commands_.size(); ++i)
    if (!commands_[i].SameLook(other.commands_[i])) return false;
  return true;
}

}  // namespace engine
