#include "board/RippleEffector.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace bubble {

void RippleEffector::AddForce(engine::Vec2 force) {
  if (isRunning_) return;
  _force += force;
  if (_hasSchedule) return;
  _hasSchedule = true;
  StartRoutine(Ripple());
}

engine::Routine RippleEffector::Ripple() {
  // Every push of this frame is in once the frame ends.
  co_await engine::WaitForEndOfFrame();
  const engine::Vec2 d = _force.Normalized() * OFFSET_DISTANCE;
  engine::Handle<RippleEffector> self(this);
  // Moves in the parent's space, so that a scrolling board carries the ripple along.
  engine::Tween::MoveBy(gameObject(), d, duration, engine::Space::Local)
      .SetEase(engine::Ease::OutQuad)
      .OnComplete([self, d] {
        if (RippleEffector* r = self.get()) r->OnCompleteForward(d * -1.f);
      });
  isRunning_ = true;
  _force = {};
  _hasSchedule = false;
}

void RippleEffector::OnCompleteForward(engine::Vec2 back) {
  engine::Handle<RippleEffector> self(this);
  engine::Tween::MoveBy(gameObject(), back, duration, engine::Space::Local)
      .SetEase(engine::Ease::OutQuad)
      .OnComplete([self] {
        if (RippleEffector* r = self.get()) r->OnCompleteBackward();
      });
}

void RippleEffector::OnCompleteBackward() { isRunning_ = false; }

}  // namespace bubble
