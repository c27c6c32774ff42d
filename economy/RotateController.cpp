/*
 * Turns the wheel with a small state machine driven by FixedUpdate. StartSpin only records the
 * target and raises the first flag; each phase then clears its own flag and sets the next. The
 * checks stand in phase order, so a phase that ends runs straight into the next one within the
 * same step. SetZ wraps each angle it writes, which is why the distance to the target is measured
 * through Ahead.
 */
#include "economy/RotateController.h"

#include <algorithm>
#include <cmath>

#include "engine/FrameTime.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace bubble {
namespace {

float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.f, 1.f); }

float Normalized(float degrees) {
  float z = std::fmod(degrees, 360.f);
  if (z < 0.f) z += 360.f;
  // Adding 360 to a tiny negative value can round to exactly 360, which is folded back to 0 to
  // keep the result below 360.
  return z >= 360.f ? 0.f : z;
}

}  // namespace

float RotateController::Z() const { return Normalized(gameObject()->localRotation()); }

void RotateController::SetZ(float degrees) { gameObject()->SetLocalRotation(Normalized(degrees)); }

void RotateController::InitEulerAngle() {
  SetZ(oriAngle.z);
  lastFrameZ = Z();
}

void RotateController::StartSpin(int t) {
  if (isMoving_) return;
  isMoving_ = true;
  startTime = static_cast<float>(world().time().time);
  startRotate = true;
  // With oriAngle.z at 60, slot 1 gives 60, slot 3 gives 180 and slot 6 gives 360, which SetZ
  // later stores as 0.
  endRotation = {0.f, 0.f, kSlotDegrees * static_cast<float>(t) - kSlotDegrees + oriAngle.z};
}

RotateController::Subscription RotateController::SubscribeRotateEnd(std::function<void()> fn) {
  const Subscription id = nextSubscription_++;
  rotateEnd_.emplace_back(id, std::move(fn));
  return id;
}

void RotateController::UnsubscribeRotateEnd(Subscription id) {
  std::erase_if(rotateEnd_, [id](const auto& entry) { return entry.first == id; });
}

void RotateController::Turn(float degrees) {
  SetZ(Z() - degrees);
  // The turned angle since the last multiple of soundAngle.
  anglePass += degrees;
  if (soundAngle > 0) anglePass = std::fmod(anglePass, static_cast<float>(soundAngle));
  lastFrameZ = Z();
}

float RotateController::Ahead() const {
  const float z = Z();
  // For a target of 180, a wheel at 250 has 70 degrees left, while one at 100 counts as 460 and
  // has 280 left.
  return z < endRotation.z ? z + 360.f : z;
}

void RotateController::RaiseRotateEnd() {
  // A subscriber may unsubscribe itself while it runs.
  const auto subscribers = rotateEnd_;
  for (const auto& [id, fn] : subscribers)
    if (fn) fn();
}

void RotateController::FixedUpdate() {
  const engine::FrameTime& clock = world().time();
  const float now = static_cast<float>(clock.fixedTime);
  const auto progress = [&] { return accelerateTime > 0.f ? std::min((now - startTime) / accelerateTime, 1.f) : 1.f; };
  if (startRotate) {
    const float a = progress();
    accelerateSpeed = Lerp(0.f, rotateSpeed, a);
    Turn(accelerateSpeed);
    if (a >= 1.f) {
      startRotate = false;
      startDecelerate = true;
      // Restarting the clock makes the deceleration begin at progress 0, so this step turns the
      // wheel a second time at full speed.
      startTime = now;
    }
  }
  if (startDecelerate) {
    const float a = progress();
    accelerateSpeed = Lerp(rotateSpeed, kSlowSpeed, a);
    Turn(accelerateSpeed);
    const float remaining = Ahead() - endRotation.z;
    if (a >= 1.f && remaining >= kLocateAhead) {
      startDecelerate = false;
      startLocate = true;
      // Settling starts at the slow speed: the first step covers kSlowSpeed of what remains.
      locateSpeed = locateSpeed / (remaining / kSlotDegrees);
    }
  }
  if (startLocate) {
    const float z = Ahead();
    SetZ(Lerp(z, endRotation.z, locateSpeed * static_cast<float>(clock.fixedDeltaTime)));
    if (z <= endRotation.z + kSettledWithin) {
      SetZ(endRotation.z);
      // The hand-over to settling divided this value, so it is reset for the next spin. All state
      // is cleared before the subscribers run, which lets one of them start a new spin.
      locateSpeed = kSlowSpeed;
      isMoving_ = false;
      startLocate = false;
      lastFrameZ = Z();
      RaiseRotateEnd();
    }
  }
}

}  // namespace bubble
