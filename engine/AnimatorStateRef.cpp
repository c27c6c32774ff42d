#include "engine/AnimatorStateRef.h"

#include "engine/Animator.h"

namespace engine {

bool AnimatorStateRef::Find(Animator* animator) {
  if (!animator) return false;
  // The animator keeps its controller, and so the state found in it, alive until it takes
  // another one, which changes its serial.
  if (animator->controllerSerial_ != controllerSerial_) {
    controllerSerial_ = animator->controllerSerial_;
    state_ = animator->controller_ ? animator->controller_->FindState(name_) : nullptr;
  }
  return state_ != nullptr;
}

bool AnimatorStateRef::PlayIfPresent(Animator* animator, float normalizedTime) {
  if (!Find(animator)) return false;
  animator->Enter(state_, normalizedTime);
  return true;
}

}  // namespace engine
