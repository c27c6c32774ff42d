#pragma once
// The spinning wheel of the coin wheels: StartSpin(t) speeds the wheel up for accelerateTime,
// slows it down for as long again, goes on at the slow speed until the target slot lies at least
// 90 degrees ahead, then settles onto it, each physics step covering the same fraction of what
// remains, and raises RotateEnd. The wheel turns clockwise (its angle falls); it assumes six
// slots of 60 degrees, slot t at 60 t - 60 + oriAngle.z. Its angle is read in 0..360.
//
// A component on the wheel object; runs in the fixed steps. Main thread only.

#include <functional>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace bubble {

class RotateController : public engine::Component {
 public:
  static constexpr float kSlotDegrees = 60.f;
  static constexpr float kSlowSpeed = 5.f;
  static constexpr float kLocateAhead = 90.f;
  static constexpr float kSettledWithin = 1.f;
  using Subscription = int;
  /// Angles about the three axes, in degrees; a 2D wheel turns only about z.
  struct Angles {
    float x = 0.f, y = 0.f, z = 0.f;
  };

  int soundAngle = 30;
  bool startLocate = false, startRotate = false, startDecelerate = false;
  float locateSpeed = kSlowSpeed;
  float accelerateSpeed = 0.f;
  float rotateSpeed = 15.f;
  float startTime = 0.f;
  float accelerateTime = 1.5f;
  /// The target angles of the spin (only z is used).
  Angles endRotation{};
  float lastFrameZ = 0.f, anglePass = 0.f;
  /// The wheel's rest angles.
  Angles oriAngle{0.f, 0.f, 60.f};

  bool isMoving() const { return isMoving_; }
  /// Spins to slot t (1-based); ignored while a spin is under way.
  void StartSpin(int t);
  /// The wheel at its rest angle.
  void InitEulerAngle();

  /// Calls `fn` each time a spin settles, until Unsubscribe.
  Subscription SubscribeRotateEnd(std::function<void()> fn);
  void UnsubscribeRotateEnd(Subscription id);

  /// The wheel's angle about the screen axis, in 0..360.
  float Z() const;
  void SetZ(float degrees);

  void FixedUpdate() override;

 private:
  void Turn(float degrees);
  /// z, plus 360 when below the target.
  float Ahead() const;
  void RaiseRotateEnd();

  bool isMoving_ = false;
  Subscription nextSubscription_ = 1;
  std::vector<std::pair<Subscription, std::function<void()>>> rotateEnd_;
};

}  // namespace bubble
