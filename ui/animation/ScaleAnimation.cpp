/*
 * Scales an object by tween progress; t is not clamped, so a spring that overshoots carries both
 * axes past the end scale.
 */
#include "ui/animation/ScaleAnimation.h"

namespace bubble {

void ScaleAnimation::OnInit(engine::GameObject* go, bool damping) {
  tr = go;
  if (damping) SetDampingValueDelta(mEndX - mStartX, mEndY - mStartY);
}

void ScaleAnimation::DoAnimation(float t) {
  engine::GameObject* o = tr.get();
  if (!IsAlive(o)) return;
  o->SetLocalScale({mStartX + (mEndX - mStartX) * t, mStartY + (mEndY - mStartY) * t});
}

}  // namespace bubble
