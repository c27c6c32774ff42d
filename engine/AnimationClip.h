#pragma once
// A key-frame animation clip: a length, a loop flag, optional curves of local position, scale,
// rotation and alpha, and an event timeline. Clips are data, loaded from JSON under the assets
// folder (or built in code) and shared read-only by every Animator that plays them.
//
// JSON format (times in seconds; unknown fields are ignored):
//   {
//     "length": 0.5,                       // optional: defaults to the last key or event time
//     "loop": false,                       // optional
//     "curves": [                          // optional
//       {"path": "Body", "property": "position", "keys": [[0, 0, 0], [0.5, 0, 1.2]]},
//       {"property": "alpha", "keys": [[0, 1], [0.5, 0]]}
//     ],
//     "events": [{"time": 0.5, "function": "OnAnimationEventTrigger", "argument": ""}]
//   }
// "path" names a descendant of the animated object ("" or absent: the object itself).
// "property" is "position" or "scale" (keys [t, x, y]), "rotation" (degrees, [t, deg]) or
// "alpha" ([t, a], applied to the AlphaTarget components of that object). Values between keys
// are linear; before the first key and after the last they hold. An event calls the named
// message handler (Component::ListenMessage) on the animated object's components with the
// argument.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace engine {

class GameObject;

struct AnimationEventKey {
  float time = 0.f;
  std::string function;
  std::string argument;
};

enum class CurveProperty { Position, Scale, Rotation, Alpha };

struct AnimationCurve {
  std::string path;
  CurveProperty property = CurveProperty::Position;
  std::vector<float> times;   ///< increasing
  std::vector<Vec2> values;   ///< one per time; rotation and alpha use x
  Vec2 Evaluate(float time) const;
};

class AnimationClip {
 public:
  std::string name;
  float length = 0.f;
  bool loop = false;
  std::vector<AnimationCurve> curves;
  std::vector<AnimationEventKey> events;  ///< sorted by time

  /// A clip from JSON (format above); null, with the error logged, when malformed.
  static std::shared_ptr<AnimationClip> FromJson(const nlohmann::json& json, std::string name);
  /// A clip by resource path, cached; null, with the error logged, when missing or malformed.
  static std::shared_ptr<const AnimationClip> Load(std::string_view resourcePath);

  /// Adds an event, keeping the timeline sorted.
  void AddEvent(float time, std::string function, std::string argument = {});
  /// Sets the curves' values at a time on `root` and its named descendants.
  void Sample(GameObject* root, float time) const;
};

}  // namespace engine
