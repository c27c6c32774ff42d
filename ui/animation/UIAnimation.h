#pragma once
// The base of every interface animation, key-frame files (KeyFrameAnimation) and code tweens
// (TweenAnimation): its listeners, its target and the pose operations both kinds share. The
// per-frame driver, UIAnimationManager, steps every started animation once per frame.
//
// Ownership: animations are shared objects (std::shared_ptr); the driver keeps a started one
// alive until it is removed, and callers may keep it longer and start it again (tweens). The
// target object belongs to the scene; the animation holds only a handle to it, so a destroyed
// target reads null.
//
// Listeners run on the main thread inside the driver's update (or inside the start call, for
// an end that happens on the very first step). The end listener also runs, once, when the
// driver drops the animation because its target is missing or destroyed, so a caller waiting
// for the end never waits in vain; it does not run for an animation stopped with Stop().

#include <functional>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/animation/UIAnimationListener.h"

namespace engine {
class CanvasGroup;
class Graphic;
}  // namespace engine

namespace bubble {


class UIAnimation : public std::enable_shared_from_this<UIAnimation> {
 public:
  static constexpr float DEFAULT_FPS = 24.f;  // frames per second of key-frame files

  using Listener = std::function<void(UIAnimation&)>;

  UIAnimation() = default;
  virtual ~UIAnimation() = default;
  UIAnimation(const UIAnimation&) = delete;
  UIAnimation& operator=(const UIAnimation&) = delete;

  const Listener& startListener() const { return startListener_; }
  void SetStartListener(Listener l) { startListener_ = std::move(l); }
  /// Called when the animation ends; see the header comment for a lost target.
  const Listener& endListener() const { return endListener_; }
  void SetEndListener(Listener l) { endListener_ = std::move(l); }
  /// Called after every step.
  const Listener& animationListener() const { return animationListener_; }
  void SetAnimationListener(Listener l) { animationListener_ = std::move(l); }

  bool isClickAnimation() const { return isClickAnimation_; }
  void SetIsClickAnimation(bool v) { isClickAnimation_ = v; }
  bool stopped() const { return stopped_; }
  /// Takes effect at the driver's next update, which drops the animation without end calls.
  void Stop() { stopped_ = true; }
  void ClearStopped() { stopped_ = false; }

  /// The target's name, or a key-frame file's "name" key.
  const std::string& name() const { return name_; }
  /// The target object; null when none was found or it has been destroyed.
  engine::GameObject* go() const { return go_.get(); }

  /// One step of dt seconds; true when the animation is finished.
  virtual bool Animate(float dt);
  /// Whether the target is there to animate (set, and neither deleted nor being destroyed).
  virtual bool IsTargetEnabled() const;
  /// Rewinds to the start.
  virtual void Reset() {}

  /// The driver's hand-over when it drops an animation whose target is gone: calls the end
  /// listener (the target's listener component went with the target).
  void ReportTargetLost();

  // --- pose operations (angles in degrees, counter-clockwise; the pair is rewritten) ---
  /// centre true: the pair becomes p - rotated(p) (what rotating about p moves the origin by);
  /// centre false: rotated(p).
  static void Rotate(float degrees, engine::Vec2& p, bool center);
  /// centre true: ((1 - sx)·x, (1 - sy)·y); centre false: (x·sx, y·sy).
  static void Scale(float sx, float sy, engine::Vec2& p, bool center);
  /// The opacity components of a target: its image when it is a leaf, and its canvas group;
  /// when it has neither, a canvas group is added and used.
  static void GetAlphaComponent(engine::GameObject* tr, engine::Handle<engine::Graphic>& graphic,
                                engine::Handle<engine::CanvasGroup>& canvasGroup);
  /// The group's alpha, else any graphic's (image or text), else 1.
  static float GetAlphaFromComponent(const engine::GameObject* tr);
  /// Writes an opacity: into the graphic's colour when there is one, else into the group.
  static void ApplyAlphaToComponent(engine::Graphic* graphic, engine::CanvasGroup* canvasGroup, float a);
  /// Alive: set, not deleted, not marked for destruction.
  static bool IsAlive(const engine::GameObject* object);

 protected:
  void SetTarget(engine::GameObject* target);
  void SetName(std::string name) { name_ = std::move(name); }
  UIAnimationListener* uiAnimationListener() const { return uiAnimationListener_.get(); }
  void SetUiAnimationListener(UIAnimationListener* l) { uiAnimationListener_ = l; }
  /// The listener component's call, then the listener's.
  void NotifyStart();
  void NotifyStep();
  void NotifyEnd();

 private:
  Listener startListener_, endListener_, animationListener_;
  bool isClickAnimation_ = false;
  bool stopped_ = false;
  std::string name_;
  engine::Handle<engine::GameObject> go_;
  engine::Handle<UIAnimationListener> uiAnimationListener_;
};

}  // namespace bubble
