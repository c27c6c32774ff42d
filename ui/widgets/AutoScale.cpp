/*
 * Sets its object's local scale once, from the screen's proportions on Awake or, for Auto, from
 * the reference rectangle on the first enable.
 */
#include "ui/widgets/AutoScale.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Screen.h"

namespace bubble {

float AutoScale::GetWidthScale() {
  // The screen's height in units that make its width 1080: 1536 x 2048 gives 1440, so the scale is
  // 1440 / 1920 = 0.75.
  float r = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width()) * kDesignWidth;
  return r >= kDesignHeight ? 1.f : r / kDesignHeight;
}

float AutoScale::GetHeightScale() {
  // Likewise the width when the height counts as 1920: 1080 x 2400 gives 864, hence 0.8.
  float r = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height()) * kDesignHeight;
  return r >= kDesignWidth ? 1.f : r / kDesignWidth;
}

void AutoScale::Awake() {
  if (scaleType == ScaleType::Width) StandardWidthScale();
  else if (scaleType == ScaleType::Height) StandardHeightScale();
}

void AutoScale::OnEnable() {
  if (enabledOnce_) return;
  enabledOnce_ = true;
  if (scaleType == ScaleType::Auto) AutoWidthScale();
}

void AutoScale::StandardWidthScale() {
  float s = GetWidthScale();
  gameObject()->SetLocalScale({s, s});
}

void AutoScale::StandardHeightScale() {
  float s = GetHeightScale();
  gameObject()->SetLocalScale({s, s});
}

void AutoScale::AutoWidthScale() {
  engine::RectTransform* align = alignmentObj.get();
  if (!align) return;
  engine::Rect r = align->rect();
  // The smaller ratio lets both sides fit: 540 x 1440 gives min(0.5, 0.75) = 0.5.
  float s = std::min(r.width / kDesignWidth, r.height / kDesignHeight);
  gameObject()->SetLocalScale({s, s});
}

}  // namespace bubble
