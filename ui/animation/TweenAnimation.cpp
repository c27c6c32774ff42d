/*
 * Runs a tween from its start to its last repeat. The first Start settles the mode, calls OnInit
 * and rewinds; Start then registers with the driver, which steps Animate. Animate advances time_,
 * takes a value from the spring or the curve, passes it to DoAnimation and, when a run completes,
 * lets EndOfRun choose between another run and the chained tween. Whether _damping exists decides
 * the mode.
 */
#include "ui/animation/TweenAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/animation/InterpolatorFactory.h"
#include "ui/animation/UIAnimationListener.h"
#include "ui/animation/UIAnimationManager.h"

namespace bubble {
namespace {
constexpr float kMinDampingDelta = 0.5f;  // value units; a spring over no span would never move
constexpr float kSpringTolerance = 1.f;   // one unit of the value span
}  // namespace

void TweenAnimation::Start(engine::GameObject* go) {
  startWithObject_ = go != nullptr;
  SetTarget(go);
  if (go) SetName(go->name());
  if (!inited_) {
    inited_ = true;
    EnsureInterpolator();
    if (go) {
      SetUiAnimationListener(go->GetComponent<UIAnimationListener>());
      if (auto* l = uiAnimationListener()) l->OnAnimationStart(*this);
      if (!go->activeSelf()) go->SetActive(true);
    }
    if (startListener()) startListener()(*this);
    OnInit(go, _damping != nullptr);
    // Comes after OnInit because the spring is reset with the span that OnInit may have set.
    Reset();
  }
  // Gives null instead of throwing when no shared_ptr owns the tween.
  std::shared_ptr<UIAnimation> self = weak_from_this().lock();
  if (!self) {
    engine::Log::Error("TweenAnimation started without being made by std::make_shared; it does not run");
    return;
  }
  UIAnimationManager::StartAnimation(self);
}

void TweenAnimation::Sequence(const std::vector<std::shared_ptr<TweenAnimation>>& anims) {
  for (std::size_t i = 0; i + 1 < anims.size(); ++i)
    if (anims[i]) anims[i]->SetNextAnimation(anims[i + 1]);
}

// The damping setters call this too, so using one before a duration is set creates a spring; a
// later call with a positive duration discards that spring and its friction.
void TweenAnimation::EnsureInterpolator() {
  if (durationSeconds_ > 0.f) {
    _interpolator = InterpolatorFactory::Get(interpolator_);
    _damping.reset();
    return;
  }
  if (!_damping) {
    _damping = std::make_unique<Damping>();
    _damping->SetTolerance(kSpringTolerance);
    _damping->SetFriction(0.f, Damping::AnimationFriction);
  }
}

void TweenAnimation::SetDampingValueDelta(float valueDelta1, float valueDelta2) {
  EnsureInterpolator();
  // Deltas of -200 and 50 give a span of 200. The floor also keeps the divisor in Animate above
  // zero.
  if (_damping) _dampingDelta = std::max({std::fabs(valueDelta1), std::fabs(valueDelta2), kMinDampingDelta});
}

void TweenAnimation::SetDampingSpeed(float overshoot, float speedScale) {
  EnsureInterpolator();
  if (_damping) _damping->SetFriction(overshoot, speedScale * Damping::AnimationFriction);
}

void TweenAnimation::Reset() {
  // A delay of 0.2 starts the clock at -0.2, and Animate applies nothing until it reaches 0.
  time_ = -startDelaySeconds_;
  curRepeatCount_ = 0;
  reverse_ = false;
  if (_damping) _damping->Reset(0.f, 0.f, _dampingDelta);
}

bool TweenAnimation::IsTargetEnabled() const { return !startWithObject_ || IsAlive(go()); }

void TweenAnimation::OnInit(engine::GameObject*, bool) {}
void TweenAnimation::DoAnimation(float) {}

bool TweenAnimation::Animate(float dt) {
  time_ += dt;
  if (time_ < 0.f) return false;

  bool complete;
  if (_damping) {
    // The spring works in value units, so 250 over a span of 500 becomes progress 0.5.
    value_ = _damping->Next(dt) / _dampingDelta;
    complete = _damping->Finished();
  } else {
    // A duration set to 0 after the first start finishes the run at once, at the end value.
    float p = durationSeconds_ > 0.f ? std::clamp(time_ / durationSeconds_, 0.f, 1.f) : 1.f;
    // Flipped before the curve is applied, so a reversed run retraces the forward values in
    // opposite order.
    if (reverse_) p = 1.f - p;
    value_ = (_interpolator ? _interpolator : InterpolatorFactory::DefaultInterpolator())->Interpolate(p);
    complete = time_ >= durationSeconds_;
  }
  DoAnimation(value_);
  NotifyStep();
  if (!complete) return false;
  return EndOfRun();
}

bool TweenAnimation::EndOfRun() {
  if (repeatCount_ >= 0) {
    ++curRepeatCount_;
    // With a repeat count of 3, the third run reaches 3 >= 3 and ends the tween; a negative count
    // never gets here.
    if (curRepeatCount_ >= repeatCount_) {
      NotifyEnd();
      if (nextAnimation_) nextAnimation_->Start(go());
      return true;
    }
  }
  // The start delay is not waited again.
  time_ = 0.f;
  if (reverseRepeat_) reverse_ = !reverse_;
  if (_damping) {
    if (reverse_) _damping->Reset(_dampingDelta, 0.f, 0.f);
    else _damping->Reset(0.f, 0.f, _dampingDelta);
  }
  return false;
}

}  // namespace bubble
