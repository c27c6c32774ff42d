#pragma once
// A code tween of the interface: drives one number from 0 to 1 either over a duration along a
// named curve (timed mode) or, when no duration is set at the first start, along a critically
// damped spring (spring mode, Damping). Subclasses turn the number into an opacity, an angle, a
// scale or a position; the tween runs under the same driver as key-frame animations.
//
//   auto fade = std::make_shared<AlphaAnimation>(1.f, 0.f);
//   fade->SetDurationSeconds(0.35f);
//   fade->SetEndListener([](UIAnimation&) { ... });
//   fade->Start(panel);
//
// Tweens must be made with std::make_shared (Start hands the driver a shared reference). Unlike
// key-frame animations a tween can be kept and started again: its first start fixes the mode,
// the captured object and the spring's value span; later starts only rewind and re-register.
// Listeners and the chained next tween run in the driver's update.

#include <memory>
#include <string>
#include <vector>

#include "ui/animation/Damping.h"
#include "ui/animation/Interpolator.h"
#include "ui/animation/UIAnimation.h"

namespace bubble {

class TweenAnimation : public UIAnimation {
 public:
  static constexpr float DURATION_DEFAULT = 0.35f;       // seconds; callers apply it
  static constexpr float kDefaultDampingDelta = 500.f;   // value span of a spring without OnInit's

  /// Starts or restarts the tween on `go` (may be null: a tween of no object runs to its end).
  void Start(engine::GameObject* go = nullptr);
  /// Chains each tween to the next: each one's end starts the following one on its object.
  static void Sequence(const std::vector<std::shared_ptr<TweenAnimation>>& anims);
  /// In spring mode, the value span becomes the largest of |d1|, |d2| and 0.5.
  void SetDampingValueDelta(float valueDelta1, float valueDelta2);
  /// In spring mode, the spring's friction becomes speedScale × 30 with that overshoot.
  void SetDampingSpeed(float overshoot, float speedScale);
  /// Settles the mode: timed when the duration is above 0, else spring (kept for good).
  void EnsureInterpolator();

  bool Animate(float dt) override;
  bool IsTargetEnabled() const override;
  void Reset() override;

  /// The curve text for timed mode; empty gives "ease-in-out 2".
  const std::string& interpolator() const { return interpolator_; }
  void SetInterpolator(std::string curve) { interpolator_ = std::move(curve); }
  float durationSeconds() const { return durationSeconds_; }
  void SetDurationSeconds(float s) { durationSeconds_ = s; }
  float startDelaySeconds() const { return startDelaySeconds_; }
  void SetStartDelaySeconds(float s) { startDelaySeconds_ = s; }
  /// Runs in all: 0 and 1 mean one run, below 0 repeats without end.
  int repeatCount() const { return repeatCount_; }
  void SetRepeatCount(int n) { repeatCount_ = n; }
  /// Every repeat flips the direction.
  bool reverseRepeat() const { return reverseRepeat_; }
  void SetReverseRepeat(bool v) { reverseRepeat_ = v; }
  const std::shared_ptr<TweenAnimation>& nextAnimation() const { return nextAnimation_; }
  void SetNextAnimation(std::shared_ptr<TweenAnimation> next) { nextAnimation_ = std::move(next); }

  /// Seconds since the run began (negative during the start delay).
  float time() const { return time_; }
  int curRepeatCount() const { return curRepeatCount_; }
  bool reverse() const { return reverse_; }
  /// The value handed to the last DoAnimation (0 at the start, 1 at the end of a forward run).
  float value() const { return value_; }
  /// True once the first start chose spring mode.
  bool springMode() const { return _damping != nullptr; }
  const Damping* damping() const { return _damping.get(); }
  float dampingDelta() const { return _dampingDelta; }

 protected:
  /// Once, at the first start: capture what the tween drives. `damping`: spring mode.
  virtual void OnInit(engine::GameObject* go, bool damping);
  /// Applies the progress t (0 to 1 along the curve; a spring may overshoot).
  virtual void DoAnimation(float t);

 private:
  bool EndOfRun();

  std::string interpolator_;
  float durationSeconds_ = 0.f;
  float startDelaySeconds_ = 0.f;
  int repeatCount_ = 0;
  bool reverseRepeat_ = false;
  std::shared_ptr<TweenAnimation> nextAnimation_;
  float time_ = 0.f;
  int curRepeatCount_ = 0;
  bool inited_ = false;
  bool reverse_ = false;
  bool startWithObject_ = false;
  float value_ = 0.f;
  std::shared_ptr<const Interpolator> _interpolator;
  std::unique_ptr<Damping> _damping;
  float _dampingDelta = kDefaultDampingDelta;
};

}  // namespace bubble
