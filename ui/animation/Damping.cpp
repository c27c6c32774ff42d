/*
 * Moves a value along a damped spring: Reset starts a run, then Next is called once per frame
 * until Finished. Each step samples Acceleration four times through Derive, which reads the
 * current tension, friction, target and gravity, so a change between steps acts from the next one.
 */
#include "ui/animation/Damping.h"

#include <algorithm>
#include <cmath>

namespace bubble {
namespace {
constexpr float kDefaultStep = 1.f / 60.f;  // seconds, for a step without elapsed time
constexpr float kMaxStep = 1.f / 30.f;      // seconds; longer frames would make the spring unstable
}  // namespace

Damping::Damping(float overshoot, float friction) : _initOvershoot(overshoot), _initFriction(friction) {
  SetFriction(overshoot, friction);
}

void Damping::SetFriction(float overshoot, float friction) {
  _friction = std::max(friction, 0.f);
  _overshoot = overshoot;
  // Friction² / 4 is the tension of critical damping: friction 50 gives 625 with overshoot 0 and
  // 1250 with overshoot 1.
  _tension = (1.f + overshoot) * _friction * _friction / 4.f;
}

void Damping::Reset(float value, float velocity, float target) {
  _lastValue = _value = value;
  _target = target;
  _velocity = velocity;
  _time = 0.f;
  _finishNextFrame = false;
  _finished = value == target && velocity == 0.f;
}

void Damping::Stop() {
  _finished = true;
  _target = _value;
}

void Damping::SetValue(float v) {
  _value = v;
  _finished = _finished && v == _target;
}

void Damping::SetVelocity(float v) {
  _velocity = v;
  _finished = _finished && v == 0.f;
}

void Damping::SetTarget(float t) {
  _target = t;
  _finished = false;
  _finishNextFrame = false;
}

float Damping::Acceleration(float x, float v) const {
  // A set gravity replaces friction as well as the pull.
  if (_gravity != InvalidGravity) return _gravity;
  return -_tension * (x - _target) - _friction * v;
}

void Damping::Derive(const State& from, State& out) const {
  out.dx = from.v;
  out.dv = Acceleration(from.x, from.v);
}

float Damping::Next(float dt) {
  if (_finished) return _value;
  // The landing value went out on the previous call; this extra step makes Delta 0 before the run
  // counts as finished.
  if (_finishNextFrame) {
    _finishNextFrame = false;
    _finished = true;
    _lastValue = _value;
    return _value;
  }
  float h = dt > 0.f ? dt : kDefaultStep;
  // A frame of 0.1 s advances the spring by only 1/30 s, so it slows down instead of catching up.
  h = std::min(h, kMaxStep);
  _time += h;
  _lastValue = _value;

  _state.x = _value;
  _state.v = _velocity;
  Derive(_state, _stateA);
  _stateTmp.x = _state.x + _stateA.dx * h / 2.f;
  _stateTmp.v = _state.v + _stateA.dv * h / 2.f;
  Derive(_stateTmp, _stateB);
  _stateTmp.x = _state.x + _stateB.dx * h / 2.f;
  _stateTmp.v = _state.v + _stateB.dv * h / 2.f;
  Derive(_stateTmp, _stateC);
  _stateTmp.x = _state.x + _stateC.dx * h;
  _stateTmp.v = _state.v + _stateC.dv * h;
  Derive(_stateTmp, _stateD);
  _state.x += h * (_stateA.dx + 2.f * _stateB.dx + 2.f * _stateC.dx + _stateD.dx) / 6.f;
  _state.v += h * (_stateA.dv + 2.f * _stateB.dv + 2.f * _stateC.dv + _stateD.dv) / 6.f;

  _value = _state.x;
  _velocity = _state.v;
  _finishNextFrame = std::fabs(_value - _target) < _tolerance;
  // A swinging spring crosses the target at speed; without the velocity test it would stop at the
  // first crossing.
  if (_overshoot > 0.f) _finishNextFrame = _finishNextFrame && std::fabs(_velocity) < _tolerance;
  if (_finishNextFrame) _value = _target;
  return _value;
}

}  // namespace bubble
