#pragma once
// The base of every component: behaviour attached to a GameObject and driven by the frame loop.
//
// Hooks, in the order they can run:
//  - Awake: once, when the component is added to an object that is active in the hierarchy, or
//    else when its object first becomes active (templates made under an inactive parent wait).
//  - OnEnable: after Awake and each time the component becomes enabled on an active object.
//  - Start: once, in the update phase of the first frame that begins with the component
//    enabled, before its first Update.
//  - FixedUpdate, Update, LateUpdate: each frame (or fixed step) while enabled and active.
//  - OnDisable: when it stops being enabled and active, and before OnDestroy.
//  - OnDestroy: when the object is really deleted (end of frame), if Awake ran.
//
// Routines and timed calls belong to the component. They keep running while the component is
// disabled or its object inactive (a dialog finishing its work as it closes relies on that), and
// stop for good when the component is destroyed or Destroy is called on its object.

#include <functional>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/ComponentKind.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {

class GameObject;
class World;

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  World& world() const;

  bool enabled() const { return enabled_; }
  /// Takes effect at once (OnEnable / OnDisable as needed).
  void SetEnabled(bool enabled);
  /// SetEnabled(enabled) on each component in turn, null entries passed over: the switch of many
  /// components at once (a drop's colliders), which fetches them a few ahead.
  static void SetAllEnabled(std::span<Component* const> components, bool enabled);
  bool isActiveAndEnabled() const;
  /// What the engine knows of this component's class (see ComponentKind).
  const ComponentKind& kind() const {
    if (!kind_) kind_ = &ComponentKind::Of(*this);
    return *kind_;
  }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base handlers do nothing: once one has run, the world knows the class has none of its
  // own for that pass and stops calling it there.
  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // --- routines ---
  /// Starts a routine owned by this component and runs it now up to its first wait.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(const RoutineHandle& handle);
  void StopAllRoutines();

  // --- timed calls (scaled time) ---
  /// Calls fn once, `delay` seconds from now, in the timed-call phase (never this frame).
  void Invoke(const std::string& name, double delay, std::function<void()> fn);
  /// Calls fn after `delay` seconds and then every `interval` seconds.
  void InvokeRepeating(const std::string& name, double delay, double interval, std::function<void()> fn);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;
  bool IsInvoking() const;

  // --- messages by method name (the native side and SendMessageUpwards use these) ---
  using MessageHandler = std::function<void(const std::string&)>;
  /// Registers the handler run when a message names `method` on this component's object.
  void ListenMessage(std::string method, MessageHandler handler);
  /// Runs the handler registered for `method`; false when there is none.
  bool ReceiveMessage(std::string_view method, const std::string& argument);

 private:
  friend class GameObject;
  friend class World;

  void NoteTimedWork();
  /// OnEnable or OnDisable, its exception logged.
  void RunSwitchHook(bool enabled);

  // What a switch reads (with the object's mark before it) comes first, so that it mostly lies on
  // one line of memory.
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enabledNotified_ = false;  // OnEnable ran and OnDisable has not
  bool started_ = false;
  bool ownsTimedWork_ = false;  // it started a routine or a timed call once
  std::uint8_t emptyPasses_ = 0;     // the passes whose base (empty) handler ran, as bits
  mutable const ComponentKind* kind_ = nullptr;
  std::size_t worldSlot_ = 0;   // index in the world's component list
  std::uint32_t passSlots_[4] = {};  // indexes in the world's lists of its per-frame passes
  std::map<std::string, MessageHandler, std::less<>> messageHandlers_;
};

}  // namespace engine
