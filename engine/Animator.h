#pragma once
// Plays the states of an AnimatorController on its object: advances the current state's clip
// on the engine clock, applies its curves, fires its events and follows transitions.
//
// Timing: the animator advances in its own Update (the components' update phase of each frame)
// by the frame's scaled delta times `speed` and the state's speed, whether or not anything is
// drawn, so events fire on the same clock headless and in the window. An event at time t fires
// in the first update at which the state's time reaches t, once per play of a loop; an event at
// 0 fires on the first update after the state begins. Events call the message handler of their
// name (Component::ListenMessage) on the components of this object.
//
// Play takes effect at once (the state's time is set; curves and events follow on the next
// update). A disabled animator holds its pose and fires nothing. The controller is shared and
// read-only; the animator keeps its own parameter values.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/AnimatorController.h"
#include "engine/AnimatorStateRef.h"
#include "engine/Component.h"

namespace engine {

class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

  /// Sets the controller, resets the parameters to their defaults and enters the default state.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

  /// Switches to a state now, at a normalised time into it. An unknown name is logged and
  /// changes nothing.
  void Play(std::string_view state, float normalizedTime = 0.f);
  /// Play for a state the controller may not have: false, with nothing logged or changed, when
  /// there is no such state (or no controller).
  bool PlayIfPresent(std::string_view state, float normalizedTime = 0.f);
  /// PlayIfPresent of a state looked up only on its first play here and after a SetController.
  bool PlayIfPresent(AnimatorStateRef& state, float normalizedTime = 0.f);
  /// Looks a state up now (at set-up) rather than on its first play; whether the controller has it.
  bool Find(AnimatorStateRef& state) const;
  /// The current state's name; empty without a controller.
  const std::string& currentStateName() const { return state_ ? state_->name : kNoState; }
  bool IsInState(std::string_view name) const { return state_ && state_->name == name; }
  /// Time in the state over the clip's length: 0.5 halfway, 1 at the end, 2.5 halfway through
  /// the third play of a loop. A state of length 0 reads 1.
  float normalizedTime() const;
  /// Playback rate of every state (1: normal).
  float speed = 1.f;

  void SetBool(std::string_view name, bool value) { SetParameter(name, value ? 1.f : 0.f, AnimatorParameterType::Bool); }
  void SetInteger(std::string_view name, int value) { SetParameter(name, static_cast<float>(value), AnimatorParameterType::Int); }
  void SetFloat(std::string_view name, float value) { SetParameter(name, value, AnimatorParameterType::Float); }
  /// A trigger stays set until a transition uses it or ResetTrigger.
  void SetTrigger(std::string_view name) { SetParameter(name, 1.f, AnimatorParameterType::Trigger); }
  void ResetTrigger(std::string_view name) { SetParameter(name, 0.f, AnimatorParameterType::Trigger); }
  bool GetBool(std::string_view name) const { return GetParameter(name) != 0.f; }
  int GetInteger(std::string_view name) const { return static_cast<int>(GetParameter(name)); }
  float GetFloat(std::string_view name) const { return GetParameter(name); }

  /// Fires an event by name now, as a clip would (tests, and content without a clip).
  void FireEvent(std::string_view function, const std::string& argument = {});

  /// Advances by `seconds` of animation time now (Update calls it with the frame's delta).
  void Advance(double seconds);
  void Update() override;

 private:
  static const std::string kNoState;
  static inline std::uint64_t nextControllerSerial_ = 0;
  void Enter(const AnimatorState* state, float normalizedTime);
  void FireEventsUpTo(double time);
  bool TryTransition();
  bool ConditionHolds(const AnimatorCondition& c) const;
  void SetParameter(std::string_view name, float value, AnimatorParameterType type);
  float GetParameter(std::string_view name) const;

  std::shared_ptr<const AnimatorController> controller_;
  std::uint64_t controllerSerial_ = 0;   // new with every SetController, for AnimatorStateRef
  const AnimatorState* state_ = nullptr;  // points into controller_, which we keep alive
  std::map<std::string, float, std::less<>> parameters_;
  double stateTime_ = 0.0;  // time into the current play of the clip
  int playsDone_ = 0;       // completed plays of a looping clip
  double firedUpTo_ = -1.0;  // events at or before this time in the current play have fired
};

}  // namespace engine
