#include "ui/animation/AlphaAnimation.h"

#include <algorithm>

namespace bubble {

void AlphaAnimation::OnInit(engine::GameObject* go, bool damping) {
  if (go) GetAlphaComponent(go, graphic, canvasGroup);
  if (damping) SetDampingValueDelta((mEndAlpha - mStartAlpha) * kAlphaLevels, 0.f);
}

void AlphaAnimation::DoAnimation(float t) {
  float a = std::clamp(mStartAlpha + (mEndAlpha - mStartAlpha) * t, 0.f, 1.f);
  // Only the opacity is clamped: a spring's overshoot cannot fade past clear or opaque.
  if (graphic || canvasGroup) ApplyAlphaToComponent(graphic.get(), canvasGroup.get(), a);
}

}  // namespace bubble
