#pragma once
// A tween of an object's opacity, from a start alpha to an end alpha (each 0 to 1): a leaf image
// fades through its colour, anything else through a canvas group (added when missing). In
// spring mode the span is counted in alpha levels (×255), so the spring stops within one level.

#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "ui/animation/TweenAnimation.h"

namespace bubble {

class AlphaAnimation : public TweenAnimation {
 public:
  static constexpr float kAlphaLevels = 255.f;

  AlphaAnimation(float startAlpha, float endAlpha) : mStartAlpha(startAlpha), mEndAlpha(endAlpha) {}

 protected:
  void OnInit(engine::GameObject* go, bool damping) override;
  void DoAnimation(float t) override;

 private:
  float mStartAlpha, mEndAlpha;
  engine::Handle<engine::Graphic> graphic;
  engine::Handle<engine::CanvasGroup> canvasGroup;
};

}  // namespace bubble
