/*
 * Emits a picture as a single quad. EmitDraw starts from the rect transform's rectangle, shrinks
 * it to the sprite's aspect when asked, then cuts rectangle and texture range together for a
 * partial fill. Nothing computed here is kept between draws.
 */
#include "engine/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/RectTransform.h"
#include "engine/Sprite.h"

namespace engine {

void Image::SetSprite(std::string_view path) { sprite_ = Sprite::Load(path); }

// NaN would pass through std::clamp unchanged, so it becomes an empty fill first.
void Image::SetFillAmount(float amount) {
  fillAmount_ = std::isnan(amount) ? 0.f : std::clamp(amount, 0.f, 1.f);
}

void Image::SetNativeSize() {
  const auto& s = activeSprite();
  RectTransform* rt = rectTransform();
  if (!s || !rt) return;
  // The canvas counts 100 units per world unit, as sprites count 100 pixels: one pixel, one unit.
  rt->SetAnchorMax(rt->anchorMin());
  rt->SetSizeDelta({s->width(), s->height()});
}

void Image::EmitDraw(DrawList& out, const DrawContext& ctx) const {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->rect();
  const auto& s = activeSprite();
  if (preserveAspect_ && s && s->width() > 0 && s->height() > 0 && r.width > 0 && r.height > 0) {
    float aspect = s->width() / s->height();
    // A square sprite in a 200 by 100 rectangle becomes 100 by 100; a pivot of 0.5 then leaves 50
    // free on each side.
    Vec2 size = r.width / r.height > aspect ? Vec2{r.height * aspect, r.height} : Vec2{r.width, r.width / aspect};
    Vec2 p = rt->pivot();
    r = {r.x + (r.width - size.x) * p.x, r.y + (r.height - size.y) * p.y, size.x, size.y};
  }
  Rect uv{0, 0, 1, 1};
  if (type_ == Type::Filled) {
    if (fillAmount_ <= 0.f) return;
    bool fromEnd = fillOrigin_ == FillOrigin::End;
    if (fillMethod_ == FillMethod::Horizontal) {
      // With 0.25 from the end, a 200 wide rectangle keeps its last 50 units and texture range
      // 0.75 to 1, so the picture is cropped, not squeezed.
      float w = r.width * fillAmount_;
      if (fromEnd) r.x += r.width - w;
      r.width = w;
      uv = {fromEnd ? 1.f - fillAmount_ : 0.f, 0.f, fillAmount_, 1.f};
    } else {
      float h = r.height * fillAmount_;
      if (fromEnd) r.y += r.height - h;
      r.height = h;
      uv = {0.f, fromEnd ? 1.f - fillAmount_ : 0.f, 1.f, fillAmount_};
    }
  }
  DrawCommand& c = out.AddQuad(ctx, r, s, uv, drawColor());
  c.grey = gray_;
}

}  // namespace engine
