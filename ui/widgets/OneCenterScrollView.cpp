/*
 * Turns the end of a drag into a snap on the nearest cell and scales the cells as the content
 * moves. Awake stores the content and sizes that the other methods work from. After a release two
 * paths lead to SnapToNearest: the scroll handler catches a fling as it slows, and a delayed
 * routine catches a release that was slow from the start. Both set moveAniBegin, which holds the
 * handler off until the glide ends or a new drag begins.
 */
#include "ui/widgets/OneCenterScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/GridLayoutGroup.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/ScrollRect.h"
#include "engine/Tween.h"

namespace bubble {

using engine::RectTransform;
using engine::Vec2;

void OneCenterScrollView::Awake() {
  scrollRect = gameObject()->GetComponent<engine::ScrollRect>();
  engine::ScrollRect* scroll = scrollRect.get();
  if (!scroll) {
    engine::Log::Error("OneCenterScrollView on ", gameObject()->name(), " has no scroll view beside it");
    return;
  }
  contentTransform = scroll->content();
  // The listener holds a handle, not a bare pointer, so a call that comes after this component is
  // gone does nothing.
  engine::Handle<OneCenterScrollView> self(this);
  scroll->onValueChanged().AddListener([self](Vec2 position) {
    if (OneCenterScrollView* view = self.get()) view->onOnCenterScrollViewScroll(position);
  });
  resetContentWidth();
}

std::vector<RectTransform*> OneCenterScrollView::Cells() const {
  std::vector<RectTransform*> cells;
  RectTransform* content = contentTransform.get();
  if (!content) return cells;
  for (const auto& child : content->gameObject()->children())
    if (child->activeSelf() && !child->IsDestroying())
      if (auto* rt = child->GetComponent<RectTransform>()) cells.push_back(rt);
  return cells;
}

void OneCenterScrollView::resetContentWidth() {
  RectTransform* content = contentTransform.get();
  auto* grid = content ? content->gameObject()->GetComponent<engine::GridLayoutGroup>() : nullptr;
  auto* view = gameObject()->GetComponent<RectTransform>();
  if (!grid || !view) {
    engine::Log::Error("OneCenterScrollView on ", gameObject()->name(), " needs content laid out by a grid");
    return;
  }
  const float cell = grid->cellSize().x;
  const float spacing = grid->spacing().x;
  const auto n = static_cast<float>(Cells().size());
  // A positive computed padding is kept and reused by later calls. With a view 500 wide, three
  // cells of 100 and spacing 20, padding is 400 and the content is 400 + 300 + 40 = 740 wide.
  if (padding <= 0.f) padding = view->sizeDelta().x - cell;
  contentWidth = padding + n * cell + std::max(0.f, n - 1.f) * spacing;
  content->SetSizeDelta({contentWidth, content->sizeDelta().y});
  scaleDistance = cell + spacing;
}

void OneCenterScrollView::setScrollRect(bool enable) {
  if (engine::ScrollRect* scroll = scrollRect.get()) scroll->SetEnabled(enable);
}

// Both points are in the view's own space, so their difference is the content's offset from the
// cell. With the content at x -50 and the cell at 70 the goal is -120: the content moves by -70
// and the cell lands on 0. Neither the target nor the content may be null here.
Vec2 OneCenterScrollView::CenterGoal(RectTransform* target) const {
  RectTransform* content = contentTransform.get();
  engine::GameObject* view = gameObject();
  Vec2 contentPoint = view->InverseTransformPoint(content->gameObject()->position());
  Vec2 targetPoint = view->InverseTransformPoint(target->gameObject()->position());
  return contentPoint - targetPoint;
}

void OneCenterScrollView::CenterToItem(RectTransform* target) {
  RectTransform* content = contentTransform.get();
  if (!target || !content) return;
  // Positions must reflect this frame's layout (the grid may not have placed new cells yet).
  engine::Canvas::ForceUpdateCanvases(world());
  const Vec2 goal = CenterGoal(target);
  targetRectTransform = target;
  // Two glides at once would pull the content two ways.
  engine::Tween::Stop(gameObject(), kCenterTweenName);
  engine::Handle<OneCenterScrollView> self(this);
  engine::Tween::Value(gameObject(), content->anchoredPosition(), goal, kCenterSeconds,
                       [self](Vec2 p) {
                         if (OneCenterScrollView* view = self.get()) view->updateCenterItem(p);
                       })
      .SetEase(engine::Ease::Linear)
      .SetName(std::string(kCenterTweenName))
      .OnComplete([self] {
        if (OneCenterScrollView* view = self.get()) view->onCenterToItemFinish();
      });
}

void OneCenterScrollView::updateCenterItem(Vec2 position) {
  if (RectTransform* content = contentTransform.get()) content->SetAnchoredPosition(position);
  // The scroll view's own glide or edge spring would otherwise pull against this one and leave
  // the content drifting off the middle once it ends.
  if (engine::ScrollRect* scroll = scrollRect.get()) scroll->StopMovement();
}

// The flag is cleared first, so the delegate already finds the view out of its glide.
void OneCenterScrollView::onCenterToItemFinish() {
  moveAniBegin = false;
  if (onCenterToItemFinishDelegate) onCenterToItemFinishDelegate(targetRectTransform.get());
}

void OneCenterScrollView::centerToFirst() {
  std::vector<RectTransform*> cells = Cells();
  RectTransform* content = contentTransform.get();
  if (cells.empty() || !content) return;
  engine::Canvas::ForceUpdateCanvases(world());
  content->SetAnchoredPosition(CenterGoal(cells.front()));
}

RectTransform* OneCenterScrollView::findBestItemRectTransform() const {
  RectTransform* best = nullptr;
  float bestDistance = kNoItemDistance;
  for (RectTransform* cell : Cells()) {
    float distance = gameObject()->InverseTransformPoint(cell->gameObject()->position()).Length();
    if (distance < bestDistance) {
      bestDistance = distance;
      best = cell;
    }
  }
  return best;
}

bool OneCenterScrollView::SnapToNearest() {
  RectTransform* best = findBestItemRectTransform();
  if (!best) return false;
  if (engine::ScrollRect* scroll = scrollRect.get()) scroll->SetVelocity({});
  CenterToItem(best);
  return true;
}

// The speed is tested before a fling is noted, so one call arms the snap and a later one starts
// it: 800 on x sets hasVelocityUp, then a call at 250 begins the glide. While a drag runs
// isEndDrag is false and nothing is armed.
void OneCenterScrollView::onOnCenterScrollViewScroll(Vec2) {
  engine::ScrollRect* scroll = scrollRect.get();
  if (moveAniBegin || !isEndDrag || !scroll) return;
  const Vec2 v = scroll->velocity();
  const float speed = v.Length();
  if (hasVelocityUp && speed > kSettledSpeed && speed < targetVelocity) {
    // A view without cells has nothing to glide to; leaving moveAniBegin clear keeps it live.
    if (SnapToNearest()) moveAniBegin = true;
    hasVelocityUp = false;
  }
  if (std::fabs(v.x) > targetVelocity) hasVelocityUp = true;
}

engine::Routine OneCenterScrollView::scrollSlowCheck() {
  co_await engine::WaitForSeconds(kSlowCheckSeconds);
  engine::ScrollRect* scroll = scrollRect.get();
  if (!scroll || scroll->dragging()) co_return;
  // A set hasVelocityUp means the fling is left to the scroll handler, so this check does not snap
  // it too.
  if (scroll->velocity().Length() < targetVelocity && !hasVelocityUp && SnapToNearest()) moveAniBegin = true;
}

void OneCenterScrollView::OnBeginDrag(engine::PointerEventData&) {
  engine::Tween::Stop(gameObject(), kCenterTweenName);
  // The check of an earlier release must not snap the view out of the player's new drag.
  StopRoutine(slowCheck_);
  moveAniBegin = false;
  isEndDrag = false;
}

void OneCenterScrollView::OnEndDrag(engine::PointerEventData&) {
  isEndDrag = true;
  StopRoutine(slowCheck_);
  slowCheck_ = StartRoutine(scrollSlowCheck());
}

void OneCenterScrollView::Update() {
  RectTransform* content = contentTransform.get();
  // scaleDistance is 0 until the content has been sized, and the scale below divides by it.
  if (!content || scaleDistance <= 0.f) return;
  // The view's middle, measured from the content's left edge: a content 740 wide and moved 120 to
  // the right has its x 250 there.
  const float middle = contentWidth / 2.f - content->anchoredPosition().x;
  for (RectTransform* cell : Cells()) {
    const float d = std::fabs(cell->anchoredPosition().x - middle);
    // Falls evenly from 1 at the middle to scaleMinSize at scaleDistance, and stays there beyond
    // it. With 0.75 and 120, a cell 60 away gets 0.75 + 0.5 * 0.25 = 0.875.
    const float scale =
        scaleMinSize + (scaleDistance - std::min(d, scaleDistance)) / scaleDistance * (1.f - scaleMinSize);
    cell->gameObject()->SetLocalScale({scale, scale});
    if (std::fabs(1.f - scale) < kCenteredScaleTolerance)
      if (auto* item = cell->gameObject()->GetComponent<IOneCenterScrollViewItem>()) item->OnScrollToCenter();
  }
}

}  // namespace bubble
