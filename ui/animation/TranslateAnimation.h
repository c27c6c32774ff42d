#pragma once
// A tween of an object's local position, from (start x, start y) to (end x, end y) in its
// parent's units.

#include "engine/GameObject.h"
#include "ui/animation/TweenAnimation.h"

namespace bubble {

class TranslateAnimation : public TweenAnimation {
 public:
  TranslateAnimation(float startX, float startY, float endX, float endY)
      : mStartX(startX), mStartY(startY), mEndX(endX), mEndY(endY) {}

 protected:
  void OnInit(engine::GameObject* go, bool damping) override;
  void DoAnimation(float t) override;

 private:
  float mStartX, mStartY, mEndX, mEndY;
  engine::Handle<engine::GameObject> tr;
};

}  // namespace bubble
