#pragma once
// A tween of an object's local angle, from a start to an end angle in degrees, about an axis.
// The interface is flat: an axis pointing out of the screen (the default, (0, 0, 1)) turns
// counter-clockwise, one pointing into it clockwise; an axis in the screen's plane leaves the
// angle as it is.

#include "engine/GameObject.h"
#include "ui/animation/TweenAnimation.h"

namespace bubble {

class RotateAnimation : public TweenAnimation {
 public:
  struct Axis {
    float x = 0.f, y = 0.f, z = 1.f;
  };

  RotateAnimation(float startAngle, float endAngle) : mStartAngle(startAngle), mEndAngle(endAngle) {}
  void SetAxis(Axis axis) { mAxis = axis; }
  Axis axis() const { return mAxis; }

 protected:
  void OnInit(engine::GameObject* go, bool damping) override;
  void DoAnimation(float t) override;

 private:
  float mStartAngle, mEndAngle;
  Axis mAxis;
  engine::Handle<engine::GameObject> tr;
};

}  // namespace bubble
