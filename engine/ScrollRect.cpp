/*
 * Moves a content rectangle inside a view by drag, wheel, glide or normalised position. Bounds of
 * both are taken in the viewport's local space, and CalculateOffset turns them into the shift that
 * brings the content back to its edges. The drag handlers set the position at once, while
 * LateUpdate glides when no drag is on, derives the release velocity during one, and then compares
 * with its last snapshot to raise the change event.
 */
#include "engine/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/World.h"

namespace engine {
namespace {
float Axis(Vec2 v, int a) { return a == 0 ? v.x : v.y; }
void SetAxis(Vec2& v, int a, float value) { (a == 0 ? v.x : v.y) = value; }

// A critically damped spring toward `target` (the glide back of elastic content).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2.f / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x) without calling it: smoothTime 0.1 and dt 0.02 give x = 0.4 and a decay
  // of about 0.67.
  float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float out = target + (change + temp) * decay;
  // Holds when the step went past the target; snapping there leaves a velocity of zero, so the
  // spring does not swing.
  if ((target - current > 0.f) == (out > target)) {
    out = target;
    velocity = dt > 0 ? (out - target) / dt : 0.f;
  }
  return out;
}

float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0.f) return 0.f;
  // The result grows ever slower toward viewSize: with a view of 550, a pull of 100 gives (1 -
  // 1/1.1) * 550 = 50, with the sign of the pull.
  return (1.f - 1.f / (std::fabs(overStretching) * 0.55f / viewSize + 1.f)) * viewSize * (overStretching < 0 ? -1.f : 1.f);
}
}  // namespace

bool ScrollRect::Bounds::Near(const Bounds& o) const {
  constexpr float kEps = 0.01f;  // content units
  return std::fabs(min.x - o.min.x) < kEps && std::fabs(min.y - o.min.y) < kEps && std::fabs(max.x - o.max.x) < kEps &&
         std::fabs(max.y - o.max.y) < kEps;
}

void ScrollRect::Awake() {
  if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

RectTransform* ScrollRect::viewport() const {
  if (RectTransform* v = viewport_.get()) return v;
  return gameObject()->GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  RectTransform* v = viewport();
  if (!v) return {};
  Rect r = v->rect();
  return {r.Min(), r.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  RectTransform* c = content_.get();
  RectTransform* v = viewport();
  if (!c || !v) return {};
  Affine2D toView = v->gameObject()->WorldMatrix().Inverse();
  Bounds b{{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()},
           {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()}};
  for (Vec2 p : c->GetWorldCorners()) {
    Vec2 q = toView.Apply(p);
    b.min = {std::min(b.min.x, q.x), std::min(b.min.y, q.y)};
    b.max = {std::max(b.max.x, q.x), std::max(b.max.y, q.y)};
  }
  // Content smaller than the view is held at its pivot's side, as if it filled the view.
  Bounds view = ViewBounds();
  Vec2 pivot = c->pivot();
  for (int a = 0; a < 2; ++a) {
    float excess = Axis(view.size(), a) - Axis(b.size(), a);
    if (excess > 0) {
      // For a view 400 high, content 300 high and pivot y 1, min drops by 100 and max stays.
      SetAxis(b.min, a, Axis(b.min, a) - excess * Axis(pivot, a));
      SetAxis(b.max, a, Axis(b.max, a) + excess * (1.f - Axis(pivot, a)));
    }
  }
  return b;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movementType_ == MovementType::Unrestricted) return offset;
  Bounds view = ViewBounds(), content = ContentBounds();
  bool enabledAxis[2] = {horizontal_, vertical_};
  for (int a = 0; a < 2; ++a) {
    if (!enabledAxis[a]) continue;
    // ContentBounds pads small content to the view's size, so at most one edge shows a gap. With a
    // view of 0..400 and content of -100..500, a delta of 150 puts mn at 50 and yields -50.
    float mn = Axis(content.min, a) + Axis(delta, a), mx = Axis(content.max, a) + Axis(delta, a);
    if (mn > Axis(view.min, a)) SetAxis(offset, a, Axis(view.min, a) - mn);
    else if (mx < Axis(view.max, a)) SetAxis(offset, a, Axis(view.max, a) - mx);
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vec2 p) {
  RectTransform* c = content_.get();
  if (!c) return;
  Vec2 now = c->anchoredPosition();
  if (!horizontal_) p.x = now.x;
  if (!vertical_) p.y = now.y;
  if (!(p == now)) c->SetAnchoredPosition(p);
}

Vec2 ScrollRect::normalizedPosition() const {
  Bounds view = ViewBounds(), content = ContentBounds();
  Vec2 out;
  for (int a = 0; a < 2; ++a) {
    float hidden = Axis(content.size(), a) - Axis(view.size(), a);
    // With 600 of content in a view of 400, hidden is 200; content.min lying 150 below view.min
    // gives 0.75. With nothing hidden there is no range to divide by, so the answer is 0 or 1.
    float value = hidden <= 0.001f ? (Axis(view.min, a) > Axis(content.min, a) ? 1.f : 0.f)
                                   : (Axis(view.min, a) - Axis(content.min, a)) / hidden;
    SetAxis(out, a, value);
  }
  return out;
}

void ScrollRect::SetAxisNormalized(int axis, float value) {
  RectTransform* c = content_.get();
  if (!c) return;
  Bounds view = ViewBounds(), content = ContentBounds();
  float hidden = Axis(content.size(), axis) - Axis(view.size(), axis);
  // Inverse of normalizedPosition: 0.75 of 200 hidden units puts content.min 150 below view.min.
  // The value is not clamped, and the position is written even on an axis closed to dragging.
  float wantedMin = Axis(view.min, axis) - value * hidden;
  Vec2 p = c->anchoredPosition();
  // The content's anchored position moves in its parent's space; the view's space is assumed
  // unscaled relative to it (the content sits directly in the viewport).
  SetAxis(p, axis, Axis(p, axis) + wantedMin - Axis(content.min, axis));
  if (std::fabs(Axis(p, axis) - Axis(c->anchoredPosition(), axis)) > 0.01f) c->SetAnchoredPosition(p);
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
  SetAxisNormalized(0, p.x);
  SetAxisNormalized(1, p.y);
}
void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetAxisNormalized(0, x); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetAxisNormalized(1, y); }

void ScrollRect::LateUpdate() {
  RectTransform* c = content_.get();
  if (!c) return;
  float dt = static_cast<float>(world().time().unscaledDeltaTime);
  Vec2 offset = CalculateOffset({});
  if (!dragging_ && dt > 0.f && (!(offset == Vec2{}) || !(velocity_ == Vec2{}))) {
    Vec2 p = c->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      float v = Axis(velocity_, a);
      if (movementType_ == MovementType::Elastic && Axis(offset, a) != 0.f) {
        // The target is the edge, current position plus offset; v carries the glide's speed into
        // the spring.
        float value = SmoothDamp(Axis(p, a), Axis(p, a) + Axis(offset, a), v, elasticity_, dt);
        if (std::fabs(v) < kStopSpeed) v = 0.f;
        SetAxis(p, a, value);
      } else if (inertia_) {
        // A power of dt makes the slowing independent of frame rate: at 0.135, half a second keeps
        // about 0.37 of the speed, in one step or many.
        v *= std::pow(decelerationRate_, dt);
        if (std::fabs(v) < kStopSpeed) v = 0.f;
        SetAxis(p, a, Axis(p, a) + v * dt);
      } else {
        v = 0.f;
      }
      SetAxis(velocity_, a, v);
    }
    if (movementType_ == MovementType::Clamped) {
      // The move is applied first because CalculateOffset measures the rectangle where it now
      // stands.
      SetContentPosition(p);
      p = c->anchoredPosition() + CalculateOffset({});
    }
    SetContentPosition(p);
  }
  if (dragging_ && inertia_ && dt > 0.f) {
    // prevPosition_ still holds the last snapshot here, so this must precede its update. The blend
    // smooths jitter: at dt 0.02 a fifth of the new speed is taken in.
    Vec2 fresh = (c->anchoredPosition() - prevPosition_) / dt;
    velocity_ = Vec2::Lerp(velocity_, fresh, std::min(1.f, dt * 10.f));
  }
  Bounds view = ViewBounds(), content = ContentBounds();
  Vec2 pos = c->anchoredPosition();
  // The snapshot is replaced only when a change is found, so slow drift adds up until it exceeds
  // Near's tolerance. The first pass records without raising the event.
  if (!hasPrevious_ || !view.Near(prevView_) || !content.Near(prevContent_) || !(pos == prevPosition_)) {
    bool first = !hasPrevious_;
    hasPrevious_ = true;
    prevView_ = view;
    prevContent_ = content;
    prevPosition_ = pos;
    if (!first) onValueChanged_.Invoke(normalizedPosition());
  }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  RectTransform* v = viewport();
  if (!content_ || !v) return;
  pointerStart_ = v->ScreenToLocal(e.position);
  contentStart_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  RectTransform* v = viewport();
  RectTransform* c = content_.get();
  if (!dragging_ || !c || !v) return;
  Vec2 cursor = v->ScreenToLocal(e.position);
  // Measured from the start of the drag, not the last event, so edge resistance does not build up
  // and the content returns with the pointer.
  Vec2 p = contentStart_ + (cursor - pointerStart_);
  Vec2 offset = CalculateOffset(p - c->anchoredPosition());
  p += offset;
  if (movementType_ == MovementType::Elastic) {
    Bounds view = ViewBounds();
    for (int a = 0; a < 2; ++a)
      if (Axis(offset, a) != 0.f) SetAxis(p, a, Axis(p, a) - RubberDelta(Axis(offset, a), Axis(view.size(), a)));
  }
  SetContentPosition(p);
}

// velocity_ is kept, and LateUpdate glides on from it.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
  RectTransform* c = content_.get();
  if (!c || dragging_) return;
  velocity_ = {};
  // The view travels up (or right) over the content: the content itself moves the other way.
  Vec2 delta = e.scrollDelta * -scrollSensitivity_;
  if (!horizontal_) delta.x = 0.f;
  if (!vertical_) delta.y = 0.f;
  // The offset is computed for the move before it is made, so a single write lands inside the
  // edges unless movement is unrestricted.
  SetContentPosition(c->anchoredPosition() + delta + CalculateOffset(delta));
}

}  // namespace engine
