/*
 * Works out a local rectangle and a local position from anchors, pivot, anchored position and size
 * delta. The setters share one order: TakeExternalMove folds in a position written directly on the
 * object, the fields change, then Apply recomputes and passes a changed rectangle down to the
 * children. written_ holds the position stored last, so a difference from the object's current
 * position means it was moved from elsewhere. Screen queries go through the object's transform and
 * then the nearest canvas.
 */
#include "engine/RectTransform.h"

#include <cmath>

#include "engine/Canvas.h"
#include "engine/GameObject.h"

namespace engine {
namespace {
Vec2 One() { return {1.f, 1.f}; }
// Differences under 0.0001 count as equal, so rounding noise does not set off a recomputation of
// the children.
bool SameRect(const Rect& a, const Rect& b) {
  constexpr float kEps = 1e-4f;
  return std::fabs(a.x - b.x) < kEps && std::fabs(a.y - b.y) < kEps && std::fabs(a.width - b.width) < kEps &&
         std::fabs(a.height - b.height) < kEps;
}
}  // namespace

void RectTransform::Awake() {
  // An object that was placed before it became an interface rectangle keeps its place; one whose
  // rectangle was set before it woke (a template's fields) keeps that rectangle, whatever its
  // anchors.
  if (!hasWritten_)
    anchoredPosition_ = gameObject()->localPosition() - Vec2::Lerp(parentRect().Min(), parentRect().Max(), 0.5f);
  Apply();
}

[[gnu::hot]] Vec2 RectTransform::anchoredPosition() const {
  // Reports an outside move that is not yet folded in, without storing it: written at (10, 0) and
  // now at (15, 0) adds (5, 0).
  if (hasWritten_ && gameObject() && !(gameObject()->localPosition() == written_))
    return anchoredPosition_ + (gameObject()->localPosition() - written_);
  return anchoredPosition_;
}

// Bringing written_ up to date makes a second call add nothing, which matters because Apply calls
// this again. Setters must call it before they change anchoredPosition_, or Apply would add the
// outside move to the new value.
void RectTransform::TakeExternalMove() {
  if (!hasWritten_ || !gameObject()) return;
  Vec2 now = gameObject()->localPosition();
  if (!(now == written_)) anchoredPosition_ += now - written_;
  written_ = now;
}

void RectTransform::SetAnchorMin(Vec2 v) { TakeExternalMove(); anchorMin_ = v; Apply(); }
void RectTransform::SetAnchorMax(Vec2 v) { TakeExternalMove(); anchorMax_ = v; Apply(); }
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  TakeExternalMove();
  anchorMin_ = min;
  anchorMax_ = max;
  Apply();
}
void RectTransform::SetPivot(Vec2 v) { TakeExternalMove(); pivot_ = v; Apply(); }
void RectTransform::SetAnchoredPosition(Vec2 v) { TakeExternalMove(); anchoredPosition_ = v; Apply(); }
void RectTransform::SetSizeDelta(Vec2 v) { TakeExternalMove(); sizeDelta_ = v; Apply(); }

Vec2 RectTransform::offsetMin() const { return anchoredPosition() - Vec2::Scale(sizeDelta_, pivot_); }
Vec2 RectTransform::offsetMax() const { return anchoredPosition() + Vec2::Scale(sizeDelta_, One() - pivot_); }

void RectTransform::SetOffsetMin(Vec2 v) {
  TakeExternalMove();
  // Keeps the upper-right corner still. With pivot 0.5, a change of 10 takes 10 off the size and
  // moves the position by 5, so offsetMax stays the same.
  Vec2 change = v - offsetMin();
  sizeDelta_ -= change;
  anchoredPosition_ += Vec2::Scale(change, One() - pivot_);
  Apply();
}

void RectTransform::SetOffsetMax(Vec2 v) {
  TakeExternalMove();
  Vec2 change = v - offsetMax();
  sizeDelta_ += change;
  anchoredPosition_ += Vec2::Scale(change, pivot_);
  Apply();
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  TakeExternalMove();
  Rect p = parentRect();
  // The anchor span already gives part of the size. For a parent 400 wide and anchors at 0.25 and
  // 0.75, a size of 300 needs a delta of 100.
  if (axis == Axis::Horizontal) sizeDelta_.x = size - p.width * (anchorMax_.x - anchorMin_.x);
  else sizeDelta_.y = size - p.height * (anchorMax_.y - anchorMin_.y);
  Apply();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  TakeExternalMove();
  bool horizontal = edge == Edge::Left || edge == Edge::Right;
  bool far = edge == Edge::Right || edge == Edge::Top;
  float anchor = far ? 1.f : 0.f;
  float piv = horizontal ? pivot_.x : pivot_.y;
  // Measures from the edge to the pivot: inset 10, size 50 and pivot 0.5 give 35 from a near edge
  // and -35 from a far one.
  float pos = far ? -inset - size * (1.f - piv) : inset + size * piv;
  if (horizontal) {
    anchorMin_.x = anchorMax_.x = anchor;
    sizeDelta_.x = size;
    anchoredPosition_.x = pos;
  } else {
    anchorMin_.y = anchorMax_.y = anchor;
    sizeDelta_.y = size;
    anchoredPosition_.y = pos;
  }
  Apply();
}

Rect RectTransform::rect() const { return rect_; }

std::array<Vec2, 4> RectTransform::GetLocalCorners() const {
  Rect r = rect_;
  return {Vec2{r.x, r.y}, Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y + r.height}, Vec2{r.x + r.width, r.y}};
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
  auto corners = GetLocalCorners();
  Affine2D m = gameObject()->WorldMatrix();
  for (auto& c : corners) c = m.Apply(c);
  return corners;
}

Canvas* RectTransform::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

Vec2 RectTransform::ScreenToLocal(Vec2 screen) const {
  Canvas* c = canvas();
  Vec2 world = c ? c->ScreenToCanvasWorld(screen) : screen;
  return gameObject()->InverseTransformPoint(world);
}

Vec2 RectTransform::LocalToScreen(Vec2 local) const {
  Vec2 world = gameObject()->TransformPoint(local);
  Canvas* c = canvas();
  return c ? c->CanvasWorldToScreen(world) : world;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const { return rect_.Contains(ScreenToLocal(screen)); }

Vec2 RectTransform::ScreenCenter() const { return LocalToScreen(rect_.Center()); }

Rect RectTransform::parentRect() const {
  GameObject* p = gameObject() ? gameObject()->parent() : nullptr;
  if (p)
    if (auto* prt = p->GetComponent<RectTransform>()) return prt->rect();
  return {};
}

void RectTransform::Apply(bool recurse) {
  if (!gameObject()) return;
  TakeExternalMove();
  Rect p = parentRect();
  Vec2 amin = p.Min() + Vec2::Scale(anchorMin_, {p.width, p.height});
  Vec2 amax = p.Min() + Vec2::Scale(anchorMax_, {p.width, p.height});
  // Example on one axis: a parent from -100 to 100, anchors 0 and 1, delta -20 and pivot 0.5 give
  // size 180, a rectangle from -90 to 90 and local position 0.
  Vec2 size = (amax - amin) + sizeDelta_;
  Rect next{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  Vec2 local = amin + Vec2::Scale(amax - amin, pivot_) + anchoredPosition_;
  gameObject()->SetLocalPosition(local);
  written_ = local;
  hasWritten_ = true;
  bool sizeChanged = std::fabs(next.width - rect_.width) > 1e-4f || std::fabs(next.height - rect_.height) > 1e-4f;
  bool changed = !SameRect(next, rect_);
  // Stored before the signal and the children run, because children read it through parentRect.
  rect_ = next;
  if (sizeChanged) dimensionsChanged_.Invoke();
  // recurse forces only the direct children; they go further down only when their own rectangle
  // changed.
  if (changed || recurse) ApplyChildren();
}

void RectTransform::ApplyChildren() {
  for (auto& child : gameObject()->children())
    if (auto* rt = child->GetComponent<RectTransform>()) rt->Apply();
}

}  // namespace engine
