/*
 * Follows one finger at a time through its touch phases. Update notes the fingers that went down
 * on the interface, gives the aim to the first other finger, and passes its end to Release, which
 * aims once more and shoots.
 */
#include "launcher/EmitterTouchAim.h"

#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "launcher/Emitter.h"

namespace bubble {

bool EmitterTouchAim::OverInterface(engine::Vec2 screen) const {
  const engine::EventSystem* events = engine::EventSystem::current();
  return events && events->RaycastTop(screen) != nullptr;
}

void EmitterTouchAim::Aim(engine::Vec2 screen) {
  // Without a main camera the previous aim point stays.
  if (const engine::Camera* camera = engine::Camera::main()) mAimPoint = camera->ScreenToWorldPoint(screen);
}

void EmitterTouchAim::Release(engine::Vec2 screen) {
  // Cleared before the early return below, so the aim ends even when no shot can be made.
  mAiming = false;
  Aim(screen);
  auto* emitter = gameObject()->GetComponent<Emitter>();
  if (!emitter || !mAimPoint) return;
  // The shot takes a direction, not a point: aiming at (3, 5) from an object at (1, 1) passes (2,
  // 4).
  emitter->ShootTowards(*mAimPoint - gameObject()->position());
}

void EmitterTouchAim::Update() {
  for (const engine::Touch& touch : engine::Input::touches()) {
    // Noted before the check for other fingers, so an interface press made during an aim is still
    // known once that aim has ended.
    if (touch.phase == engine::TouchPhase::Began && OverInterface(touch.position))
      mInterfaceFingers.insert(touch.fingerId);
    if (mAiming && touch.fingerId != mFinger) {
      // This finger skips the switch below, so its id must be dropped here; a later touch with the
      // same id would otherwise be kept from aiming.
      if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled)
        mInterfaceFingers.erase(touch.fingerId);
      continue;
    }
    switch (touch.phase) {
      case engine::TouchPhase::Began:
        if (mAiming || mInterfaceFingers.contains(touch.fingerId)) break;
        mAiming = true;
        mFinger = touch.fingerId;
        Aim(touch.position);
        break;
      case engine::TouchPhase::Moved:
      case engine::TouchPhase::Stationary:
        if (mAiming) Aim(touch.position);
        break;
      case engine::TouchPhase::Ended:
        // A press on the interface never shoots, wherever it is let go; a press and release
        // between two frames shows only as its end: a tap.
        if (mAiming) Release(touch.position);
        else if (!mInterfaceFingers.contains(touch.fingerId) && !OverInterface(touch.position)) Release(touch.position);
        mInterfaceFingers.erase(touch.fingerId);
        break;
      case engine::TouchPhase::Canceled:
        // A canceled touch drops the aim without shooting.
        if (mAiming && touch.fingerId == mFinger) mAiming = false;
        mInterfaceFingers.erase(touch.fingerId);
        break;
    }
  }
}

}  // namespace bubble
