/*
 * Moves an object in a straight line by tween progress: from start x 10 to end x 30, t = 0.5 sets
 * 20.
 */
#include "ui/animation/TranslateAnimation.h"

namespace bubble {

void TranslateAnimation::OnInit(engine::GameObject* go, bool damping) {
  tr = go;
  if (damping) SetDampingValueDelta(mEndX - mStartX, mEndY - mStartY);
}

void TranslateAnimation::DoAnimation(float t) {
  engine::GameObject* o = tr.get();
  if (!IsAlive(o)) return;
  o->SetLocalPosition({mStartX + (mEndX - mStartX) * t, mStartY + (mEndY - mStartY) * t});
}

}  // namespace bubble
