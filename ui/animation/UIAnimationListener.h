#pragma once
// A component a target object may carry to hear about the interface animations that run on it:
// their start, every step and their end. The base does nothing; subclasses override what they
// need. Key-frame animations find it when they are set up, tweens when they first start.

#include "engine/Component.h"

namespace bubble {

class UIAnimation;

class UIAnimationListener : public engine::Component {
 public:
  /// When an animation is set up (key frames) or first started (tweens) on this object.
  virtual void OnAnimationStart(UIAnimation& anim);
  /// After every step of the animation.
  virtual void OnAnimation(UIAnimation& anim);
  /// When the animation ends by itself (not when it is stopped or its target goes away).
  virtual void OnAnimationEnd(UIAnimation& anim);
};

}  // namespace bubble
