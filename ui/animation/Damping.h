#pragma once
// A one-dimensional damped spring, integrated with the classic fourth-order Runge-Kutta method:
// the value is pulled towards the target with tension (1 + overshoot) × friction² / 4 and slowed
// by friction (overshoot 0: critically damped; above 0 it swings past the target). Tweens
// without a duration move along it.
//
// It lands exactly on the target once within Tolerance, reports that value once more on the
// next step, and only then counts as finished. A step allocates nothing: the six work records
// belong to the spring.

#include <limits>

namespace bubble {

class Damping {
 public:
  static constexpr float FastFriction = 80.f;
  static constexpr float TouchFriction = 50.f;
  static constexpr float AnimationFriction = 30.f;
  static constexpr float SlowFriction = 15.f;
  static constexpr float DefaultTolerance = 0.001f;
  /// No gravity: the spring's own pull applies.
  static constexpr float InvalidGravity = std::numeric_limits<float>::lowest();

  /// One integration record: position, velocity and their derivatives.
  struct State {
    float x = 0.f, v = 0.f, dx = 0.f, dv = 0.f;
  };

  Damping() : Damping(0.f, TouchFriction) {}
  Damping(float overshoot, float friction);

  /// friction = max(friction, 0); tension = (1 + overshoot) × friction² / 4.
  void SetFriction(float overshoot, float friction);
  void RevertToInitFriction() { SetFriction(_initOvershoot, _initFriction); }
  /// Starts a run from a value with a velocity towards a target.
  void Reset(float value, float velocity, float target);
  /// Ends the run where it stands.
  void Stop();
  /// Advances by dt seconds (1/60 s when dt is 0 or less, at most 1/30 s); the new value.
  float Next(float dt);

  float Tolerance() const { return _tolerance; }
  void SetTolerance(float t) { _tolerance = t; }
  /// A constant acceleration in place of the spring's pull; InvalidGravity for none.
  float Gravity() const { return _gravity; }
  void SetGravity(float g) { _gravity = g; }
  float Friction() const { return _friction; }
  float Tension() const { return _tension; }
  float Overshoot() const { return _overshoot; }
  bool Finished() const { return _finished; }
  bool FinishNextFrame() const { return _finishNextFrame; }
  float LastValue() const { return _lastValue; }
  float Time() const { return _time; }
  float Delta() const { return _value - _lastValue; }
  float Value() const { return _value; }
  /// Keeps the run finished only when the new value is the target.
  void SetValue(float v);
  float Velocity() const { return _velocity; }
  /// Keeps the run finished only when the new velocity is 0.
  void SetVelocity(float v);
  float Target() const { return _target; }
  /// Starts the run again towards a new target.
  void SetTarget(float t);

 private:
  float Acceleration(float x, float v) const;
  void Derive(const State& from, State& out) const;

  float _tolerance = DefaultTolerance;
  float _gravity = InvalidGravity;
  float _tension = 0.f, _friction = 0.f, _overshoot = 0.f;
  bool _finished = true;
  float _lastValue = 0.f, _value = 0.f, _target = 0.f, _velocity = 0.f, _time = 0.f;
  bool _finishNextFrame = false;
  float _initOvershoot = 0.f, _initFriction = 0.f;
  State _state, _stateA, _stateB, _stateC, _stateD, _stateTmp;
};

}  // namespace bubble
