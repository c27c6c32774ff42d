/*
 * Lays out in two passes: the first settles each child's size and adds up the line's length, the
 * second moves a cursor along the line and places the children. The length must be known first
 * because alignment shifts the whole line by the space left over.
 */
#include "engine/LinearLayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

void LinearLayoutGroup::SetLayout() {
  auto children = LayoutChildren();
  auto* rt = gameObject()->GetComponent<RectTransform>();
  // Also keeps the child count above zero for the division below.
  if (children.empty() || !rt) return;
  bool horizontal = direction_ == Direction::Horizontal;
  Rect r = rt->rect();
  Padding pad = padding();
  Vec2 inner{r.width - pad.left - pad.right, r.height - pad.top - pad.bottom};
  float n = static_cast<float>(children.size());
  float mainInner = horizontal ? inner.x : inner.y;
  // Gaps come off before the split: length 320 with three children and spacing 10 gives (320 - 20)
  // / 3 = 100 each.
  float shared = (mainInner - spacing_ * (n - 1.f)) / n;
  std::vector<Vec2> sizes;
  float total = 0.f;
  for (RectTransform* c : children) {
    Vec2 s{c->rect().width, c->rect().height};
    if (forceExpand_) (horizontal ? s.x : s.y) = shared;
    if (controlCross_) (horizontal ? s.y : s.x) = horizontal ? inner.y : inner.x;
    sizes.push_back(s);
    total += horizontal ? s.x : s.y;
  }
  total += spacing_ * (n - 1.f);
  Vec2 align = AlignmentFractions();
  // Vertical fractions count from the bottom but insets from the top, hence 1 - align.y: top
  // alignment (1) adds no offset.
  float cursor = horizontal ? pad.left + (inner.x - total) * align.x : pad.top + (inner.y - total) * (1.f - align.y);
  for (std::size_t i = 0; i < children.size(); ++i) {
    Vec2 s = sizes[i];
    if (horizontal) {
      Place(children[i], cursor, pad.top + (inner.y - s.y) * (1.f - align.y), s);
      cursor += s.x + spacing_;
    } else {
      Place(children[i], pad.left + (inner.x - s.x) * align.x, cursor, s);
      cursor += s.y + spacing_;
    }
  }
}

}  // namespace engine
