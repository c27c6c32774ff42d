#pragma once
// Tweens: moves, scales, rotations, fades and value animations over time, with easing, delay,
// loops and completion callbacks. Game code hands motion to a tween and goes on when it calls
// back:
//
//   Tween::MoveBy(board, {0, dy}, 0, Space::Local).SetSpeed(kBoardSpeed).SetEase(Ease::Linear)
//       .SetName("MoveBoard").OnComplete(board, "OnAdjustBoardPositionFinish");
//
// A factory call makes the tween and hands it to its world's TweenRunner; the setters that
// follow in the same statement (or anywhere before the next frame) shape it. The tween takes its
// start values and, with SetSpeed, its duration (distance / speed) when it begins: on its first
// advance after the delay, which is at the earliest the next frame (see TweenRunner for the
// frame phase). Eased progress may overshoot 0..1 for back and elastic curves; moves and values
// follow it, fades clamp it.
//
// Ownership: the runner owns the tween; a Tween value is a cheap shared handle that stays safe to
// use after the tween ended (setters then do nothing that shows). A tween belongs to the object
// it animates (for value tweens, the object given as owner, if any) and dies with it, silently.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Easing.h"
#include "engine/Math.h"
#include "engine/TweenRunner.h"

namespace engine {

class GameObject;

/// Which transform values a move or rotation works on.
enum class Space { World, Local };

class Tween {
 public:
  Tween() = default;

  // --- factories (duration in seconds; pass 0 and SetSpeed for a speed-based tween) ---
  /// Moves the object to a point (world position, or local position under its parent).
  static Tween MoveTo(GameObject* object, Vec2 target, double seconds, Space space = Space::World);
  /// Moves the object by an offset in world space or in its parent's space.
  static Tween MoveBy(GameObject* object, Vec2 offset, double seconds, Space space = Space::World);
  /// Moves the object from where it is through each point in turn, at even speed along the path.
  static Tween MovePath(GameObject* object, std::vector<Vec2> points, double seconds, Space space = Space::World);
  /// Scales the object (local scale) to a value.
  static Tween ScaleTo(GameObject* object, Vec2 scale, double seconds);
  /// Turns the object to an angle in degrees (counter-clockwise), world or local.
  static Tween RotateTo(GameObject* object, float degrees, double seconds, Space space = Space::Local);
  /// Turns the object by an angle in degrees.
  static Tween RotateBy(GameObject* object, float degrees, double seconds, Space space = Space::Local);
  /// Fades the AlphaTarget components of the object (and of its children, when asked).
  static Tween FadeTo(GameObject* object, float alpha, double seconds, bool withChildren = false);
  /// Animates a number from `from` to `to`, calling `onValue` on every step. `owner` (may be
  /// null) is the object the tween belongs to: it counts, stops and dies with it.
  static Tween Value(GameObject* owner, float from, float to, double seconds, std::function<void(float)> onValue);
  static Tween Value(GameObject* owner, Vec2 from, Vec2 to, double seconds, std::function<void(Vec2)> onValue);

  // --- shaping (fluent; takes effect when the tween begins) ---
  Tween& SetEase(Ease ease);
  /// Duration becomes distance / speed, the distance taken when the tween begins (units per
  /// second for moves, degrees for rotations, scale units, alpha units or value units).
  Tween& SetSpeed(double unitsPerSecond);
  Tween& SetDelay(double seconds);
  /// `count` plays in all (1: no repeat; -1: for ever); PingPong plays every other one backwards.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& SetName(std::string name);
  /// Runs on unscaled time, unaffected by the world's time scale.
  Tween& SetUnscaledTime(bool unscaled = true);
  /// Called after every step, values already applied.
  Tween& OnUpdate(std::function<void()> fn);
  /// Called once when the last loop ends (or when stopped with completion). Not called when the
  /// tween is stopped without completion or dies with its object.
  Tween& OnComplete(std::function<void()> fn);
  /// Completion by message: calls the named handler (Component::ListenMessage) on `target`'s
  /// components with `argument`, if `target` is still alive then.
  Tween& OnComplete(GameObject* target, std::string method, std::string argument = {});

  // --- queries and control ---
  int id() const;
  bool IsRunning() const;
  /// Ends the tween now; with `complete` it jumps to its end value and its completion runs.
  void Stop(bool complete = false) {
    if (state_ && !state_->done) TweenRunner::Stop(*state_, complete);
  }
  /// Plays a float value tween of a live owner again, from `from` to `to`, as if just made with
  /// the same callback, owner, name and shape (its first advance is on the next frame); one still
  /// running starts over without completing. A tween shown again and again (a bar that slides on
  /// every shot) is so made once. False, changing nothing, for any other tween.
  bool Restart(float from, float to);
  /// The object the tween belongs to; null without one or once it is gone.
  GameObject* owner() const;

  // --- per object ---
  /// Ends every tween of the object (see Stop).
  static void StopAll(GameObject* object, bool complete = false);
  /// Ends the object's tweens of one name.
  static void Stop(GameObject* object, std::string_view name, bool complete = false);
  /// How many tweens of the object are running (a delayed one counts).
  static int Count(const GameObject* object);
  static bool IsRunning(const GameObject* object, std::string_view name = {});

 private:
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}
  static Tween Make(GameObject* target, double seconds, std::function<float()> begin,
                    std::function<void(float)> apply);

  std::shared_ptr<TweenState> state_;
};

}  // namespace engine
