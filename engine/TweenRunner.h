#pragma once
// Advances every tween of one World, once per frame, in the Update-hook phase (after the
// components' Update, before routines and timed calls). Reached as world.Service<TweenRunner>();
// game code uses Tween instead.
//
// Timing: a tween made during frame N first advances in frame N+1, with that frame's delta, so a
// zero-length tween completes on the next frame, never inside the call that made it. Completion
// and update callbacks run inside the tween phase. A tween whose object is deleted or destroyed
// is dropped at its next advance without callbacks.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Easing.h"
#include "engine/FrameTime.h"
#include "engine/Object.h"

namespace engine {

class GameObject;
class TweenRunner;
class World;

enum class LoopType { Restart, PingPong };

/// The state of one tween, owned by the runner while it runs and shared with its Tween handles.
struct TweenState {
  int id = 0;
  std::string name;
  Handle<GameObject> target;
  bool hasTarget = false;
  double duration = 0.0;  ///< seconds of one loop
  double speed = 0.0;     ///< units per second; when above 0 the duration is distance / speed
  double delay = 0.0;     ///< seconds left before the tween begins
  double startDelay = 0.0;  ///< the delay it was given, for a restart
  double elapsed = 0.0;   ///< seconds into the current loop
  Ease ease = kDefaultEase;
  int loops = 1;          ///< plays in all; -1 loops for ever
  LoopType loopType = LoopType::Restart;
  int loopsDone = 0;
  bool unscaled = false;
  bool begun = false;
  bool done = false;
  bool listed = false;    ///< held by the runner (from Add until it is dropped after it ended)
  bool ownRange = false;  ///< a float value tween: its distance is its range's, and it may restart
  std::uint64_t madeInFrame = 0;
  TweenRunner* runner = nullptr;       ///< the runner it was made in; alive while its target is
  std::function<float()> begin;        ///< takes the start values; returns the distance covered (null: the range's)
  std::function<void(float)> apply;    ///< sets the value at applyFrom + (applyTo - applyFrom) * eased share
  float applyFrom = 0.f;               ///< a value tween's range; 0 to 1 hands apply the share itself
  float applyTo = 1.f;
  std::function<void()> onUpdate;
  std::function<void()> onComplete;
};

class TweenRunner {
 public:
  explicit TweenRunner(World& world);
  ~TweenRunner();
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;

  /// Takes a new tween; it first advances on the next frame.
  void Add(const std::shared_ptr<TweenState>& tween);
  /// Tweens not yet ended whose object is `object` (null: those made without an object).
  int CountOn(const GameObject* object, std::string_view name = {}) const;
  /// Ends the tweens of `object` (only those named `name` when given). With `complete`, each is
  /// first set to its end value and its completion runs, now.
  void StopOn(const GameObject* object, std::string_view name, bool complete);
  /// Ends one tween; see StopOn.
  static void Stop(TweenState& tween, bool complete);
  /// Plays a tween again from its start, as if just added: it first advances on the next frame.
  /// A tween still held (running, or ended since the last pass) keeps its place; another is
  /// added again.
  void Restart(const std::shared_ptr<TweenState>& tween) {
    TweenState& t = *tween;
    t.delay = t.startDelay;
    t.elapsed = 0.0;
    t.loopsDone = 0;
    t.begun = false;
    t.done = false;
    if (t.listed)
      t.madeInFrame = time_.frameCount;
    else
      Add(tween);
  }
  /// Every tween not yet ended.
  int runningCount() const;
  int NextId() { return nextId_++; }

 private:
  void Advance();
  void AdvanceOne(TweenState& t, double dt);
  bool Matches(const TweenState& t, const GameObject* object, std::string_view name) const;

  World& world_;
  const FrameTime& time_;  // the world's
  int hookId_ = 0;
  int nextId_ = 1;
  std::vector<std::shared_ptr<TweenState>> active_;
  std::vector<std::shared_ptr<TweenState>> added_;  // made during a pass; joined after it
};

}  // namespace engine
