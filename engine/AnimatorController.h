#pragma once
// The states, parameters and transitions an Animator plays: data shared read-only by every
// Animator that uses it, loaded from JSON under the assets folder or built in code.
//
// JSON format:
//   {
//     "parameters": [{"name": "hit", "type": "trigger"}, {"name": "speed", "type": "float", "default": 1}],
//     "default": "idle",                                  // optional: the first state
//     "states": [
//       {"name": "idle", "clip": "Animations/Boss/idle"}, // a clip by resource path...
//       {"name": "demonhit", "clip": {"length": 0.8}},    // ...or inline (AnimationClip format)
//       {"name": "wait", "length": 1.0, "loop": true}     // or no clip: a bare length and loop
//     ],
//     "transitions": [
//       {"from": "idle", "to": "demonhit", "conditions": [{"parameter": "hit"}]},
//       {"from": "demonhit", "to": "idle", "exitTime": 1.0},
//       {"from": "*", "to": "dead", "conditions": [{"parameter": "hp", "mode": "less", "value": 1}]}
//     ]
//   }
// Parameter types: "bool", "int", "float", "trigger". Condition modes: "if" (the default: a bool
// is true or a trigger is set), "ifNot", "greater", "less", "equals", "notEquals". "from": "*"
// is any state but the target. "exitTime" is a normalised time the state must have reached.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/AnimationClip.h"

namespace engine {

enum class AnimatorParameterType { Bool, Int, Float, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultValue = 0.f;
};

struct AnimatorCondition {
  enum class Mode { If, IfNot, Greater, Less, Equals, NotEquals };
  std::string parameter;
  Mode mode = Mode::If;
  float value = 0.f;
};

struct AnimatorTransition {
  std::string from;  ///< "*" for any state
  std::string to;
  std::vector<AnimatorCondition> conditions;
  std::optional<float> exitTime;
};

struct AnimatorState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;  ///< never null
  float speed = 1.f;
};

class AnimatorController {
 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  std::string defaultState;  ///< empty: the first state

  /// A controller from JSON (format above); null, with the error logged, when malformed.
  static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& json, std::string_view name);
  /// A controller by resource path, cached; null, with the error logged, when missing or malformed.
  static std::shared_ptr<const AnimatorController> Load(std::string_view resourcePath);

  /// Adds a state playing a clip (code-built controllers and tests).
  AnimatorController& AddState(std::string name, std::shared_ptr<const AnimationClip> clip);
  /// Adds a state with a bare length, for state machines whose clips carry nothing but time.
  AnimatorController& AddState(std::string name, float length, bool loop);
  const AnimatorState* FindState(std::string_view name) const;
  const AnimatorParameter* FindParameter(std::string_view name) const;
};

}  // namespace engine
