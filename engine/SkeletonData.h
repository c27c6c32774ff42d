#pragma once
// One skeleton as data: its bones (a tree, each with its rest pose), the slots that hang a sprite
// on a bone, and its named animations, each with a duration, key frames that pose the bones and a
// timeline of named events. Stands in for a skeletal-animation runtime's skeleton file. Shared
// read-only by every SkeletonAnimation that plays it.
//
// JSON format (times in seconds, lengths in world units, angles in degrees counter-clockwise):
//   {"bones": [{"name": "root"},
//              {"name": "head", "parent": "root", "x": 0, "y": 0.3, "rotation": 0, "scaleX": 1, "scaleY": 1}],
//    "slots": [{"name": "head", "bone": "head", "sprite": "Skeletons/Dog/Head", "width": 0.5, "height": 0.5,
//               "x": 0, "y": 0, "rotation": 0, "color": [1, 1, 1, 1]}],
//    "animations": {
//      "Up_Dog": {"duration": 1.2,
//                 "bones": {"head": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.6, "x": 0, "y": 0.1}],
//                                    "rotate": [{"time": 0, "angle": 0}, {"time": 0.6, "angle": 10}],
//                                    "scale": [{"time": 0, "x": 1, "y": 1}]}}},
//      "fly":    {"duration": 2.5, "events": [{"time": 1.8, "name": "land", "int": 0, "float": 0, "string": ""}]}
//   }}
// A bone's parent comes before it. Key frames offset the rest pose (translate and rotate add to
// it, scale multiplies it), linearly between keys and held before the first and after the last.
// Slots draw in their order, each sprite centred on its bone-local place. Bones, slots and key
// frames are optional: data without them only keeps time.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace engine {

struct SkeletonEvent {
  std::string name;
  float time = 0.f;
  int intValue = 0;
  float floatValue = 0.f;
  std::string stringValue;
};

/// A bone's place relative to its parent: translation, rotation (degrees) and scale.
struct BonePose {
  Vec2 position;
  float rotation = 0.f;
  Vec2 scale{1.f, 1.f};
};

struct SkeletonBone {
  std::string name;
  int parent = -1;  ///< index of an earlier bone; -1 for a root
  BonePose rest;
};

struct SkeletonSlot {
  std::string name;
  int bone = 0;
  std::string sprite;  ///< resource path
  Vec2 size{1.f, 1.f};
  Vec2 offset;
  float rotation = 0.f;
  Color color = Color::White();  ///< tints the sprite
};

/// A key of one bone channel: a time and a value (x, y; an angle uses x).
struct BoneKey {
  float time = 0.f;
  Vec2 value;
};

/// The key frames one animation gives one bone, each channel sorted by time.
struct BoneTimeline {
  int bone = 0;
  std::vector<BoneKey> translate, rotate, scale;
};

struct SkeletonAnimationData {
  std::string name;
  float duration = 0.f;
  std::vector<SkeletonEvent> events;  ///< sorted by time
  std::vector<BoneTimeline> bones;

  /// Poses the bones it keys at `time` (seconds into the animation), leaving the others.
  void Apply(float time, std::vector<BonePose>& pose, const std::vector<SkeletonBone>& rest) const;
};

class SkeletonData {
 public:
  std::string name;
  std::vector<SkeletonBone> bones;
  std::vector<SkeletonSlot> slots;
  std::map<std::string, SkeletonAnimationData, std::less<>> animations;

  /// Data from JSON (format above); null, with the error logged, when malformed.
  static std::shared_ptr<SkeletonData> FromJson(const nlohmann::json& json, std::string name);
  /// Data by resource path, cached; null, with the error logged, when missing or malformed.
  static std::shared_ptr<const SkeletonData> Load(std::string_view resourcePath);

  /// Adds (or replaces) an animation; events are sorted by time.
  SkeletonData& Add(std::string animation, float duration, std::vector<SkeletonEvent> events = {});
  const SkeletonAnimationData* Find(std::string_view animation) const;
  /// The index of a bone; -1 when there is none of that name.
  int FindBone(std::string_view bone) const;
  /// The bones' rest poses, in bone order.
  std::vector<BonePose> RestPose() const;
  /// Each bone's transform into the skeleton's space, from its pose relative to its parent.
  std::vector<Affine2D> WorldTransforms(const std::vector<BonePose>& pose) const;
};

}  // namespace engine
