#pragma once
// The animations of one skeleton as data: each named animation's duration and its timeline of
// named events. Stands in for a skeletal-animation runtime's skeleton file: the game needs the
// timing, not the bones. Shared read-only by every SkeletonAnimation that plays it.
//
// JSON format (times in seconds):
//   {"animations": {
//      "Up_Dog":     {"duration": 1.2},
//      "fly":        {"duration": 2.5, "events": [{"time": 1.8, "name": "land", "int": 0, "float": 0, "string": ""}]}
//   }}

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

struct SkeletonEvent {
  std::string name;
  float time = 0.f;
  int intValue = 0;
  float floatValue = 0.f;
  std::string stringValue;
};

struct SkeletonAnimationData {
  std::string name;
  float duration = 0.f;
  std::vector<SkeletonEvent> events;  ///< sorted by time
};

class SkeletonData {
 public:
  std::string name;
  std::map<std::string, SkeletonAnimationData, std::less<>> animations;

  /// Data from JSON (format above); null, with the error logged, when malformed.
  static std::shared_ptr<SkeletonData> FromJson(const nlohmann::json& json, std::string name);
  /// Data by resource path, cached; null, with the error logged, when missing or malformed.
  static std::shared_ptr<const SkeletonData> Load(std::string_view resourcePath);

  /// Adds (or replaces) an animation; events are sorted by time.
  SkeletonData& Add(std::string animation, float duration, std::vector<SkeletonEvent> events = {});
  const SkeletonAnimationData* Find(std::string_view animation) const;
};

}  // namespace engine
