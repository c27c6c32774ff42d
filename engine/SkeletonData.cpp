/*
 * Turns skeleton JSON into bones, slots and animations, and works out poses from them. FromJson
 * reads bones and slots first, because animation timelines look bone names up in the finished
 * list, then stores each animation with its events and keys. The reading helpers throw on bad
 * input and FromJson turns that into a logged null, so a half-filled object never gets out. For
 * playback, RestPose gives a starting pose, Apply overwrites its keyed channels for one time, and
 * WorldTransforms multiplies the pose down the tree.
 */
#include "engine/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>

#include "engine/JsonNumber.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {

// An event's whole number: 0 when absent; 3.9 or 1e30 are refused rather than cut or overflowed.
int EventInt(const nlohmann::json& event) {
  auto it = event.find("int");
  if (it == event.end() || it->is_null()) return 0;
  std::optional<int> number = JsonWholeNumber<int>(*it);
  if (!number) throw std::runtime_error("event \"int\" " + it->dump() + " is not a whole number in range");
  return *number;
}

// Missing and null both give the fallback; a string or other wrong type throws inside get.
// Finiteness is tested after narrowing, so 1e39, which fits a double but not a float, is refused.
float Number(const nlohmann::json& o, const char* key, float fallback) {
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return fallback;
  const float v = it->get<float>();
  if (!std::isfinite(v)) throw std::runtime_error(std::string("\"") + key + "\" is not a finite number");
  return v;
}

int BoneIndex(const SkeletonData& data, const std::string& name, const std::string& user) {
  const int index = data.FindBone(name);
  if (index < 0) throw std::runtime_error(user + " names the unknown bone \"" + name + "\"");
  return index;
}

// One channel's keys; an angle is read into x.
std::vector<BoneKey> ReadKeys(const nlohmann::json& keys, bool angle, Vec2 fallback) {
  std::vector<BoneKey> out;
  for (const auto& k : keys) {
    BoneKey key;
    key.time = Number(k, "time", 0.f);
    if (key.time < 0.f) throw std::runtime_error("a key frame at a negative time");
    // An absent x or y takes the channel's fallback: with (1, 1) for scale, a key holding only x 2
    // becomes (2, 1).
    key.value = angle ? Vec2{Number(k, "angle", 0.f), 0.f} : Vec2{Number(k, "x", fallback.x), Number(k, "y", fallback.y)};
    out.push_back(key);
  }
  // Sample needs ascending times. The stable sort keeps keys at the same time in file order, which
  // sets the values on either side of a jump.
  std::stable_sort(out.begin(), out.end(), [](const BoneKey& a, const BoneKey& b) { return a.time < b.time; });
  return out;
}

// A channel's value at `time`: held before the first key and after the last, linear between.
Vec2 Sample(const std::vector<BoneKey>& keys, float time) {
  // The list must not be empty, since front() is read at once; Apply checks that before calling.
  if (time <= keys.front().time) return keys.front().value;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (time > keys[i].time) continue;
    const BoneKey& a = keys[i - 1];
    const BoneKey& b = keys[i];
    const float span = b.time - a.time;
    // Here a.time < time <= b.time. Keys at 0 and 0.6 with y 0 and 0.1 give t 0.5 and y 0.05 at
    // time 0.3.
    const float t = span > 0.f ? (time - a.time) / span : 1.f;
    return a.value + (b.value - a.value) * t;
  }
  return keys.back().value;
}

void ReadSkeleton(const nlohmann::json& json, SkeletonData& data) {
  if (auto bones = json.find("bones"); bones != json.end())
    for (const auto& b : *bones) {
      SkeletonBone bone;
      bone.name = b.at("name").get<std::string>();
      if (data.FindBone(bone.name) >= 0) throw std::runtime_error("the bone \"" + bone.name + "\" comes twice");
      // The lookup runs before this bone is pushed, so naming itself or a later bone throws. A
      // parent index read here is therefore lower than the child's, the order WorldTransforms
      // relies on.
      if (auto parent = b.find("parent"); parent != b.end() && !parent->is_null())
        bone.parent = BoneIndex(data, parent->get<std::string>(), "bone " + bone.name);  // only earlier bones
      bone.rest = {{Number(b, "x", 0.f), Number(b, "y", 0.f)}, Number(b, "rotation", 0.f),
                   {Number(b, "scaleX", 1.f), Number(b, "scaleY", 1.f)}};
      data.bones.push_back(std::move(bone));
    }
  if (auto slots = json.find("slots"); slots != json.end())
    for (const auto& s : *slots) {
      SkeletonSlot slot;
      slot.name = s.value("name", std::string{});
      slot.bone = BoneIndex(data, s.at("bone").get<std::string>(), "slot " + slot.name);
      slot.sprite = s.at("sprite").get<std::string>();
      slot.size = {Number(s, "width", 1.f), Number(s, "height", 1.f)};
      if (slot.size.x < 0.f || slot.size.y < 0.f) throw std::runtime_error("slot " + slot.name + " has a negative size");
      slot.offset = {Number(s, "x", 0.f), Number(s, "y", 0.f)};
      slot.rotation = Number(s, "rotation", 0.f);
      if (auto c = s.find("color"); c != s.end()) {
        if (!c->is_array() || c->size() < 3 || c->size() > 4) throw std::runtime_error("slot " + slot.name + " has a bad colour");
        // Three numbers leave alpha at 1, and each is clamped: [2, 0.5, -1] becomes (1, 0.5, 0,
        // 1).
        auto channel = [&](std::size_t i) { return std::clamp(i < c->size() ? c->at(i).get<float>() : 1.f, 0.f, 1.f); };
        slot.color = Color{channel(0), channel(1), channel(2), channel(3)};
      }
      data.slots.push_back(std::move(slot));
    }
}

std::vector<BoneTimeline> ReadTimelines(const nlohmann::json& animation, const SkeletonData& data,
                                        const std::string& animName) {
  std::vector<BoneTimeline> out;
  auto bones = animation.find("bones");
  if (bones == animation.end()) return out;
  for (const auto& [boneName, channels] : bones->items()) {
    BoneTimeline timeline;
    timeline.bone = BoneIndex(data, boneName, "animation " + animName);
    // The fallbacks are neutral: zero where Apply adds, one where it multiplies. A channel not
    // given stays empty and Apply passes over it.
    if (channels.contains("translate")) timeline.translate = ReadKeys(channels.at("translate"), false, {});
    if (channels.contains("rotate")) timeline.rotate = ReadKeys(channels.at("rotate"), true, {});
    if (channels.contains("scale")) timeline.scale = ReadKeys(channels.at("scale"), false, {1.f, 1.f});
    out.push_back(std::move(timeline));
  }
  return out;
}

}  // namespace

// Values are built from the rest pose, not from what `pose` holds, so repeated calls do not pile
// up: a rest rotation of 30 with a key of 10 gives 40 each time. Unkeyed channels keep their old
// contents, including those left by another animation.
void SkeletonAnimationData::Apply(float time, std::vector<BonePose>& pose, const std::vector<SkeletonBone>& rest) const {
  for (const BoneTimeline& t : bones) {
    const auto i = static_cast<std::size_t>(t.bone);
    if (i >= pose.size() || i >= rest.size()) continue;
    const BonePose& r = rest[i].rest;
    BonePose& p = pose[i];
    if (!t.translate.empty()) p.position = r.position + Sample(t.translate, time);
    if (!t.rotate.empty()) p.rotation = r.rotation + Sample(t.rotate, time).x;
    if (!t.scale.empty()) {
      const Vec2 s = Sample(t.scale, time);
      p.scale = {r.scale.x * s.x, r.scale.y * s.y};
    }
  }
}

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const nlohmann::json& json, std::string name) {
  // Kept for the error message, because `name` is moved from before anything is read.
  const std::string dataName = name;
  try {
    auto data = std::make_shared<SkeletonData>();
    data->name = std::move(name);
    ReadSkeleton(json, *data);
    for (const auto& [animName, a] : json.at("animations").items()) {
      float duration = a.at("duration").get<float>();
      if (duration < 0.f) throw std::runtime_error("negative duration of " + animName);
      std::vector<SkeletonEvent> events;
      if (a.contains("events"))
        for (const auto& e : a.at("events"))
          events.push_back({e.at("name").get<std::string>(), e.at("time").get<float>(), EventInt(e),
                            e.value("float", 0.f), e.value("string", std::string{})});
      data->Add(animName, duration, std::move(events));
      // Add replaces the whole entry with one that has no timelines, so the keys are filled in
      // after it.
      data->animations[animName].bones = ReadTimelines(a, *data, animName);
    }
    return data;
  } catch (const std::exception& e) {
    Log::Error("Skeleton data ", dataName, " is malformed: ", e.what());
    return nullptr;
  }
}

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view resourcePath) {
  std::string path(resourcePath);
  return Resources::Shared().LoadCached<const SkeletonData>("skeleton data", path,
                                                            [&]() -> std::shared_ptr<const SkeletonData> {
    try {
      return FromJson(Resources::Shared().LoadJson(path), path);
    } catch (const std::exception& e) {
      Log::Error("Skeleton data ", path, " cannot be loaded: ", e.what());
      return nullptr;
    }
  });
}

SkeletonData& SkeletonData::Add(std::string animation, float duration, std::vector<SkeletonEvent> events) {
  std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
  // The name is copied here before the next line moves it into the map key.
  SkeletonAnimationData data{animation, std::max(0.f, duration), std::move(events), {}};
  animations[std::move(animation)] = std::move(data);
  return *this;
}

const SkeletonAnimationData* SkeletonData::Find(std::string_view animation) const {
  auto it = animations.find(animation);
  // The pointer leads into the map: it holds until the entry is removed, and adding the same name
  // again overwrites what it points at.
  return it == animations.end() ? nullptr : &it->second;
}

int SkeletonData::FindBone(std::string_view bone) const {
  for (std::size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == bone) return static_cast<int>(i);
  return -1;
}

std::vector<BonePose> SkeletonData::RestPose() const {
  std::vector<BonePose> pose;
  pose.reserve(bones.size());
  for (const SkeletonBone& b : bones) pose.push_back(b.rest);
  return pose;
}

std::vector<Affine2D> SkeletonData::WorldTransforms(const std::vector<BonePose>& pose) const {
  std::vector<Affine2D> world(bones.size());
  // One pass is enough because parents come first: a root at (1, 0) and a child at (0, 0.3), both
  // unrotated and unscaled, put the child at (1, 0.3). Bones beyond a short pose keep a default
  // Affine2D.
  for (std::size_t i = 0; i < bones.size() && i < pose.size(); ++i) {
    const Affine2D local = Affine2D::Trs(pose[i].position, pose[i].rotation, pose[i].scale);
    const int parent = bones[i].parent;
    // A parent index not below i is treated as a root, so an entry not yet computed is never read.
    world[i] = parent >= 0 && static_cast<std::size_t>(parent) < i ? world[static_cast<std::size_t>(parent)] * local : local;
  }
  return world;
}

}  // namespace engine
