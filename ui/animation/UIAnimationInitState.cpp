/*
 * Records the pose a target has before it is animated and the centres for turning and scaling.
 * Init reads the pose, then converts centres given as fractions of the rect into offsets from its
 * pivot. Awake subscribes to size changes, which set dirty, and OnDestroy ends that subscription.
 */
#include "ui/animation/UIAnimationInitState.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "ui/animation/UIAnimation.h"

namespace bubble {

void UIAnimationInitState::Init(float rotate_px, float rotate_py, float scale_px, float scale_py, bool layoutDirty) {
  engine::GameObject* target = gameObject();
  engine::Vec2 p = target->localPosition();
  x0 = p.x;
  y0 = p.y;
  // With layoutDirty set, only the position and centres are refreshed; the recorded scale,
  // rotation and alpha stay.
  if (!layoutDirty) {
    engine::Vec2 s = target->localScale();
    sx0 = s.x;
    sy0 = s.y;
    r0 = target->localRotation();
    a0 = UIAnimation::GetAlphaFromComponent(target);
  }
  auto* rect = target->GetComponent<engine::RectTransform>();
  if (!rect) return;
  // The size beyond the anchors, which is the size itself when the anchors meet in a point.
  engine::Vec2 size = rect->sizeDelta();
  engine::Vec2 pivot = rect->pivot();
  // NaN marks a coordinate that was not given. A value of 1 with pivot 0.5 and width 200 gives an
  // offset of 100.
  if (!std::isnan(rotate_px)) {
    rotateCenter.x = (rotate_px - pivot.x) * size.x;
    offsetRotate = true;
  }
  if (!std::isnan(rotate_py)) {
    rotateCenter.y = (rotate_py - pivot.y) * size.y;
    offsetRotate = true;
  }
  if (!std::isnan(scale_px)) {
    scaleCenter.x = (scale_px - pivot.x) * size.x;
    offsetScale = true;
  }
  if (!std::isnan(scale_py)) {
    scaleCenter.y = (scale_py - pivot.y) * size.y;
    offsetScale = true;
  }
}

void UIAnimationInitState::Awake() {
  if (auto* rect = gameObject()->GetComponent<engine::RectTransform>())
    sizeListener_ = rect->dimensionsChanged().AddListener([this] { dirty = true; });
}

// The listener captures this, so it must be removed before the component goes away.
void UIAnimationInitState::OnDestroy() {
  if (sizeListener_ == 0) return;
  if (auto* rect = gameObject()->GetComponent<engine::RectTransform>())
    rect->dimensionsChanged().RemoveListener(sizeListener_);
  sizeListener_ = 0;
}

}  // namespace bubble
