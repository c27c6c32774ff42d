/*
 * Turns JSON, or calls from code, into the tables of parameters, states and transitions that an
 * Animator reads. FromJson reads the states before the transitions, because it checks each target
 * with FindState. The helpers throw on words they do not know, and FromJson turns any such failure
 * into a logged null, so a half-built controller is not handed out. Load puts the same parsing
 * behind the resource cache.
 */
#include "engine/AnimatorController.h"

#include <exception>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {

// The words are matched exactly, case included. Any other word throws, which rejects the whole
// controller in FromJson.
AnimatorParameterType ParameterType(const std::string& name) {
  if (name == "bool") return AnimatorParameterType::Bool;
  if (name == "int") return AnimatorParameterType::Int;
  if (name == "float") return AnimatorParameterType::Float;
  if (name == "trigger") return AnimatorParameterType::Trigger;
  throw std::runtime_error("unknown parameter type " + name);
}

AnimatorCondition::Mode ConditionMode(const std::string& name) {
  using Mode = AnimatorCondition::Mode;
  if (name == "if") return Mode::If;
  if (name == "ifNot") return Mode::IfNot;
  if (name == "greater") return Mode::Greater;
  if (name == "less") return Mode::Less;
  if (name == "equals") return Mode::Equals;
  if (name == "notEquals") return Mode::NotEquals;
  throw std::runtime_error("unknown condition mode " + name);
}

std::shared_ptr<const AnimationClip> StateClip(const nlohmann::json& state, const std::string& name) {
  // Without a clip the state still needs something to measure time by, so it gets one with no
  // curves or events. {"name": "wait", "length": 1.0, "loop": true} becomes a looping clip of
  // length 1 named "wait".
  if (!state.contains("clip")) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = state.value("length", 0.f);
    clip->loop = state.value("loop", false);
    return clip;
  }
  const auto& c = state.at("clip");
  std::shared_ptr<const AnimationClip> clip =
      c.is_string() ? AnimationClip::Load(c.get<std::string>()) : AnimationClip::FromJson(c, name);
  // Rejecting the controller here keeps AnimatorState::clip non-null, which Animator::Enter and
  // Advance depend on when they dereference it without a test.
  if (!clip) throw std::runtime_error("state " + name + " has no usable clip");
  return clip;
}

}  // namespace

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& json, std::string_view name) {
  try {
    auto ctl = std::make_shared<AnimatorController>();
    if (json.contains("parameters"))
      for (const auto& p : json.at("parameters"))
        ctl->parameters.push_back({p.at("name").get<std::string>(), ParameterType(p.at("type").get<std::string>()),
                                   p.value("default", 0.f)});
    // The one required section: `at` throws when it is absent, while parameters, default and
    // transitions may be left out.
    for (const auto& s : json.at("states")) {
      std::string stateName = s.at("name").get<std::string>();
      auto clip = StateClip(s, stateName);
      ctl->states.push_back({stateName, clip, s.value("speed", 1.f)});
    }
    // Not checked against the states; SetController falls back on the first state when the name
    // matches none.
    ctl->defaultState = json.value("default", std::string{});
    if (json.contains("transitions"))
      for (const auto& t : json.at("transitions")) {
        AnimatorTransition tr{t.at("from").get<std::string>(), t.at("to").get<std::string>(), {}, std::nullopt};
        if (t.contains("exitTime")) tr.exitTime = t.at("exitTime").get<float>();
        if (t.contains("conditions"))
          for (const auto& c : t.at("conditions"))
            tr.conditions.push_back({c.at("parameter").get<std::string>(), ConditionMode(c.value("mode", "if")),
                                     c.value("value", 0.f)});
        // Only the target is checked, since Animator enters it without a null test. A `from` that
        // names no state simply never matches.
        if (!ctl->FindState(tr.to)) throw std::runtime_error("transition to unknown state " + tr.to);
        ctl->transitions.push_back(std::move(tr));
      }
    return ctl;
  } catch (const std::exception& e) {
    Log::Error("Animator controller ", name, " is malformed: ", e.what());
    return nullptr;
  }
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view resourcePath) {
  std::string path(resourcePath);
  return Resources::Shared().LoadCached<const AnimatorController>(
      "animator controller", path, [&]() -> std::shared_ptr<const AnimatorController> {
        try {
          // Malformed content comes back from FromJson as null, already logged; the catch is for a
          // LoadJson that throws.
          return FromJson(Resources::Shared().LoadJson(path), path);
        } catch (const std::exception& e) {
          Log::Error("Animator controller ", path, " cannot be loaded: ", e.what());
          return nullptr;
        }
      });
}

AnimatorController& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip) {
  // Null is allowed and stands for a clip of length 0, whose normalised time reads 1 from the
  // start.
  if (!clip) {
    auto empty = std::make_shared<AnimationClip>();
    empty->name = name;
    clip = empty;
  }
  // Growing the vector can move the states in memory, so a pointer from FindState, or the one an
  // Animator holds, may not outlive the next AddState. Add all states before passing the
  // controller to SetController.
  states.push_back({std::move(name), std::move(clip), 1.f});
  return *this;
}

AnimatorController& AnimatorController::AddState(std::string name, float length, bool loop) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  clip->length = length;
  clip->loop = loop;
  // Goes through the other overload, so a state added this way also has speed 1.
  return AddState(std::move(name), std::move(clip));
}

// The first match wins, so a later state with a duplicate name cannot be reached by name. The
// pointer leads into `states` and stays valid only while that vector is unchanged.
const AnimatorState* AnimatorController::FindState(std::string_view name) const {
  for (const auto& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

// As with FindState, the first match wins and the pointer leads into the vector. Null tells
// SetParameter that the name is not declared.
const AnimatorParameter* AnimatorController::FindParameter(std::string_view name) const {
  for (const auto& p : parameters)
    if (p.name == name) return &p;
  return nullptr;
}

}  // namespace engine
