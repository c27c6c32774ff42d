/*
 * Runs a state machine over animation clips. Advance moves the time within the current state,
 * poses the object, fires the events reached and then looks for a transition. Play, PlayIfPresent,
 * SetController and transitions all start a state through Enter, which resets the time, the play
 * count and the mark of fired events together. Event handlers may call back into the animator, so
 * after firing, the code compares state_ with the state it began with and stops if they differ.
 */
#include "engine/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace engine {
namespace {
// Sums of frame lengths fall a hair short of the times they add up to; a key this close counts
// as reached (far below a frame at any rate).
constexpr double kTimeEpsilon = 1e-5;
}  // namespace

const std::string Animator::kNoState;

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // The counter is shared by all animators, so a state reference used on a second animator is
  // looked up again there. It is raised before use, which leaves 0 for animators that never had a
  // controller.
  controllerSerial_ = ++nextControllerSerial_;
  parameters_.clear();
  state_ = nullptr;
  if (!controller_) return;
  // Gives every declared parameter an entry, which SetParameter relies on when it writes through
  // find without a test.
  for (const auto& p : controller_->parameters) parameters_[p.name] = p.defaultValue;
  const AnimatorState* first = controller_->FindState(controller_->defaultState);
  // A default name that matches no state falls back on the first one. With no states at all,
  // state_ stays null and Advance does nothing.
  if (!first && !controller_->states.empty()) first = &controller_->states.front();
  if (first) Enter(first, 0.f);
}

void Animator::Play(std::string_view state, float normalizedTime) {
  const AnimatorState* s = controller_ ? controller_->FindState(state) : nullptr;
  if (!s) {
    Log::Error("Animator on ", gameObject() ? gameObject()->name() : std::string("?"), " has no state ", state);
    return;
  }
  Enter(s, normalizedTime);
}

bool Animator::PlayIfPresent(std::string_view state, float normalizedTime) {
  const AnimatorState* s = controller_ ? controller_->FindState(state) : nullptr;
  if (s) Enter(s, normalizedTime);
  return s != nullptr;
}

[[gnu::hot]] bool Animator::Find(AnimatorStateRef& state) const {
  // The controller, and so the state found in it, stays alive until the next SetController,
  // which changes the serial. A new reference shares serial 0 with an animator that never had
  // a controller, and finds nothing in it.
  if (state.controllerSerial_ != controllerSerial_) {
    // Stored even if the lookup fails, so a missing state costs one search per controller rather
    // than one per call.
    state.controllerSerial_ = controllerSerial_;
    state.state_ = controller_ ? controller_->FindState(state.name_) : nullptr;
  }
  return state.state_ != nullptr;
}

[[gnu::hot]] bool Animator::PlayIfPresent(AnimatorStateRef& state, float normalizedTime) {
  if (!Find(state)) return false;
  Enter(state.state_, normalizedTime);
  return true;
}

// Splits the normalised time into finished plays and a place in the current one. At 2.25, a
// looping clip of length 2 gets playsDone_ 2 and stateTime_ 0.5; one that does not loop stops at
// its end, with playsDone_ 0 and stateTime_ 2. Negative input counts as 0. A start at 0 sets the
// fired mark to -1, so that events at time 0 still count as due.
[[gnu::hot]] void Animator::Enter(const AnimatorState* state, float normalizedTime) {
  state_ = state;
  float length = state->clip->length;
  normalizedTime = std::max(0.f, normalizedTime);
  playsDone_ = state->clip->loop ? static_cast<int>(std::floor(normalizedTime)) : 0;
  float share = state->clip->loop ? normalizedTime - static_cast<float>(playsDone_) : std::min(normalizedTime, 1.f);
  stateTime_ = share * length;
  // Starting partway skips the events before the start point.
  firedUpTo_ = normalizedTime > 0.f ? stateTime_ : -1.f;
}

float Animator::normalizedTime() const {
  if (!state_) return 0.f;
  float length = state_->clip->length;
  // Avoids dividing by zero; a state without length counts as finished, so an exitTime of up to 1
  // is met at once.
  if (length <= 0.f) return 1.f;
  return static_cast<float>(playsDone_ + stateTime_ / length);
}

void Animator::Update() { Advance(world().time().deltaTime); }

void Animator::Advance(double seconds) {
  if (!state_ || IsDestroying()) return;
  const AnimatorState* playing = state_;
  const AnimationClip& clip = *state_->clip;
  const double length = clip.length;
  double t = stateTime_ + seconds * speed * state_->speed;
  if (clip.loop && length > 0.0) {
    // One pass for each play completed, so a long step still fires the events of the loops it
    // crosses. With length 1, stateTime_ 0.75 and a step of 1.5, t starts at 2.25; two passes
    // leave 0.25 and add 2 to playsDone_.
    while (t + kTimeEpsilon >= length) {
      FireEventsUpTo(length);
      if (state_ != playing) return;  // an event switched states
      // The epsilon can let a pass begin with t a hair below length, and the difference must not
      // go negative.
      t = std::max(0.0, t - length);
      ++playsDone_;
      firedUpTo_ = -1.0;
    }
  } else if (t + kTimeEpsilon >= length) {
    // Holds the last pose; later updates still try transitions from here. A looping clip of length
    // 0 also takes this branch, since subtracting 0 would keep the loop above running forever.
    t = length;
  }
  stateTime_ = t;
  // Curves come before events, so handlers see the object posed at the new time.
  clip.Sample(gameObject(), static_cast<float>(stateTime_));
  FireEventsUpTo(stateTime_);
  // A switch made by an event handler stands; a transition is tried only if the state is still the
  // same.
  if (state_ == playing) TryTransition();
}

void Animator::FireEventsUpTo(double time) {
  const AnimatorState* playing = state_;
  for (const auto& e : playing->clip->events) {
    if (e.time <= firedUpTo_ || e.time > time + kTimeEpsilon) continue;
    // Set before the handler runs: if the handler enters another state, the mark set by Enter must
    // not be overwritten afterwards.
    firedUpTo_ = e.time;
    FireEvent(e.function, e.argument);
    if (state_ != playing || IsDestroying()) return;
  }
  // An event within the epsilon past `time` may have moved the mark ahead of it; lowering the mark
  // would fire that event again.
  firedUpTo_ = std::max(firedUpTo_, time);
}

void Animator::FireEvent(std::string_view function, const std::string& argument) {
  if (!gameObject()) return;
  if (!gameObject()->SendMessage(function, argument))
    Log::Warning("Animation event ", function, " has no receiver on ", gameObject()->name());
}

bool Animator::ConditionHolds(const AnimatorCondition& c) const {
  // A parameter without an entry reads as 0, so If fails and IfNot holds for it.
  float v = GetParameter(c.parameter);
  using Mode = AnimatorCondition::Mode;
  switch (c.mode) {
    case Mode::If: return v != 0.f;
    case Mode::IfNot: return v == 0.f;
    case Mode::Greater: return v > c.value;
    case Mode::Less: return v < c.value;
    case Mode::Equals: return v == c.value;
    case Mode::NotEquals: return v != c.value;
  }
  return false;
}

// Takes the first transition in list order that fits, so the order of the list is the priority,
// and at most one is taken per Advance. "*" leaves out its own target, which would otherwise be
// restarted on every update while the conditions hold.
bool Animator::TryTransition() {
  for (const auto& tr : controller_->transitions) {
    bool fromHere = tr.from == "*" ? tr.to != state_->name : tr.from == state_->name;
    if (!fromHere) continue;
    // normalizedTime counts finished loops, so an exitTime of 2 waits for two full plays of a
    // looping clip. The small margin absorbs float rounding.
    if (tr.exitTime && normalizedTime() + 1e-6f < *tr.exitTime) continue;
    if (!std::all_of(tr.conditions.begin(), tr.conditions.end(), [&](const auto& c) { return ConditionHolds(c); }))
      continue;
    // Triggers are used up only by the transition taken; one that was refused leaves them set for
    // a later update.
    for (const auto& c : tr.conditions)
      if (const auto* p = controller_->FindParameter(c.parameter); p && p->type == AnimatorParameterType::Trigger)
        parameters_[c.parameter] = 0.f;
    // Enter dereferences the state, so `to` must name an existing one. FromJson checks this;
    // transitions added in code must keep to it as well.
    Enter(controller_->FindState(tr.to), 0.f);
    return true;
  }
  return false;
}

void Animator::SetParameter(std::string_view name, float value, AnimatorParameterType type) {
  const AnimatorParameter* p = controller_ ? controller_->FindParameter(name) : nullptr;
  if (!p) {
    Log::Warning("Animator parameter ", name, " does not exist");
    return;
  }
  if (p->type != type) {
    Log::Warning("Animator parameter ", name, " has another type");
    return;
  }
  parameters_.find(name)->second = value;
}

float Animator::GetParameter(std::string_view name) const {
  auto it = parameters_.find(name);
  return it == parameters_.end() ? 0.f : it->second;
}

}  // namespace engine
