/*
 * Advances a world's tweens from a frame hook: each pass takes in the newly added ones, steps
 * those that are due and then drops the ended ones. Ending a tween just sets its done flag, and
 * removal waits for the end of the pass. Together with the separate list for additions, this lets
 * callbacks start and stop tweens while the list is being walked.
 */
#include "engine/TweenRunner.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {
namespace {

// Float sums of frame lengths fall a hair short of the duration they add up to.
constexpr double kTimeEpsilon = 1e-9;

// Skips an empty callback and logs a std::exception, so one failing callback doesn't end the pass
// for the other tweens.
template <class Fn>
void Guarded(const char* what, const Fn& fn) {
  if (!fn) return;
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error("Exception in tween ", what, ": ", e.what());
  }
}

bool TargetGone(const TweenState& t) {
  if (!t.hasTarget) return false;
  GameObject* o = t.target.get();
  return !o || o->IsDestroying();
}

// Runs once per play. A range of 20 to 50 at speed 60 gives a duration of 0.5 s.
void Begin(TweenState& t) {
  if (t.begun) return;
  t.begun = true;
  float distance = t.begin ? t.begin() : t.ownRange ? std::fabs(t.applyTo - t.applyFrom) : 0.f;
  if (t.speed > 0) t.duration = distance / t.speed;
}

void ApplyAt(TweenState& t, double share) {
  // Odd loops of a ping-pong mirror the share before easing, so a share of 0.25 is evaluated at
  // 0.75 and the curve is retraced backwards.
  bool backwards = t.loopType == LoopType::PingPong && t.loopsDone % 2 == 1;
  float s = static_cast<float>(backwards ? 1.0 - share : share);
  if (t.apply) t.apply(t.applyFrom + (t.applyTo - t.applyFrom) * Easing::Evaluate(t.ease, s));
  Guarded("update", t.onUpdate);
}

}  // namespace

TweenRunner::TweenRunner(World& world) : world_(world), time_(world.time()) {
  hookId_ = world_.AddFrameHook(World::Phase::Update, [this] { Advance(); });
}

// The hook captures this, so it must not outlive the runner.
TweenRunner::~TweenRunner() { world_.RemoveFrameHook(hookId_); }

[[gnu::hot]] void TweenRunner::Add(const std::shared_ptr<TweenState>& tween) {
  tween->madeInFrame = time_.frameCount;
  tween->runner = this;
  tween->listed = true;
  added_.push_back(tween);
}


void TweenRunner::Advance() {
  active_.insert(active_.end(), added_.begin(), added_.end());
  added_.clear();
  const FrameTime& time = time_;
  // Callbacks may add (to added_) or stop tweens, never reshape active_ during the pass.
  for (std::size_t i = 0; i < active_.size(); ++i) {
    std::shared_ptr<TweenState> t = active_[i];
    if (t->done) continue;
    if (TargetGone(*t)) {
      t->done = true;
      continue;
    }
    if (t->madeInFrame == time.frameCount) continue;
    AdvanceOne(*t, t->unscaled ? time.unscaledDeltaTime : time.deltaTime);
  }
  // A tween restarted by its own completion has done cleared again and stays. For dropped ones,
  // clearing listed tells Restart to add them anew.
  std::erase_if(active_, [](const auto& t) {
    if (!t->done) return false;
    t->listed = false;
    return true;
  });
}

void TweenRunner::AdvanceOne(TweenState& t, double dt) {
  if (t.delay > 0) {
    t.delay -= dt;
    if (t.delay > kTimeEpsilon) return;
    // Time beyond the delay goes into the first step: 0.25 s left and a 0.4 s frame give 0.15 s.
    dt = std::max(0.0, -t.delay);
    t.delay = 0;
  }
  Begin(t);
  t.elapsed += dt;
  // One long frame can finish several loops. With duration 0.5, three loops and elapsed 1.2, the
  // end value is applied twice, then the share 0.4 of the third loop.
  for (;;) {
    bool loopEnds = t.duration <= 0 || t.elapsed + kTimeEpsilon >= t.duration;
    ApplyAt(t, loopEnds ? 1.0 : t.elapsed / t.duration);
    if (!loopEnds || t.done || TargetGone(t)) return;
    ++t.loopsDone;
    if (t.loops >= 0 && t.loopsDone >= t.loops) {
      // Set before the callback, so that the completion may restart the tween.
      t.done = true;
      Guarded("completion", t.onComplete);
      return;
    }
    if (t.duration <= 0) {  // a zero-length loop plays once per frame
      t.elapsed = 0;
      return;
    }
    t.elapsed = std::max(0.0, t.elapsed - t.duration);
  }
}

void TweenRunner::Stop(TweenState& t, bool complete) {
  if (t.done) return;
  t.done = true;
  if (!complete || TargetGone(t)) return;
  Begin(t);
  // Jumps to the last loop so its direction decides the end value: two ping-pong loops finish back
  // at the start.
  if (t.loopType == LoopType::PingPong && t.loops > 0) t.loopsDone = t.loops - 1;
  ApplyAt(t, 1.0);
  Guarded("completion", t.onComplete);
}

bool TweenRunner::Matches(const TweenState& t, const GameObject* object, std::string_view name) const {
  if (t.done || TargetGone(t)) return false;
  if (object ? t.target.get() != object : t.hasTarget) return false;
  return name.empty() || t.name == name;
}

int TweenRunner::CountOn(const GameObject* object, std::string_view name) const {
  int n = 0;
  for (auto* list : {&active_, &added_})
    for (auto& t : *list) n += Matches(*t, object, name) ? 1 : 0;
  return n;
}

void TweenRunner::StopOn(const GameObject* object, std::string_view name, bool complete) {
  // Collected first because completion callbacks may add tweens and so change the lists.
  std::vector<std::shared_ptr<TweenState>> hits;
  for (auto* list : {&active_, &added_})
    for (auto& t : *list)
      if (Matches(*t, object, name)) hits.push_back(t);
  for (auto& t : hits) Stop(*t, complete);
}

// Unlike CountOn, this still counts a tween whose object is gone until the next pass marks it
// done.
int TweenRunner::runningCount() const {
  int n = 0;
  for (auto* list : {&active_, &added_})
    for (auto& t : *list) n += t->done ? 0 : 1;
  return n;
}

}  // namespace engine
