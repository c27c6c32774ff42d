/*
 * Turns tween progress into a local rotation: OnInit captures the object, and DoAnimation blends
 * the angles, negating the result when the axis z is negative.
 */
#include "ui/animation/RotateAnimation.h"

namespace bubble {

void RotateAnimation::OnInit(engine::GameObject* go, bool damping) {
  tr = go;
  if (damping) SetDampingValueDelta(mEndAngle - mStartAngle, 0.f);
}

void RotateAnimation::DoAnimation(float t) {
  engine::GameObject* o = tr.get();
  if (!IsAlive(o) || mAxis.z == 0.f) return;
  float degrees = mStartAngle + (mEndAngle - mStartAngle) * t;
  o->SetLocalRotation(mAxis.z > 0.f ? degrees : -degrees);
}

}  // namespace bubble
