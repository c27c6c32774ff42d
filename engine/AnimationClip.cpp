/*
 * Builds key-frame clips from JSON and applies their curves to a tree of objects. Load goes
 * through the resource cache and hands the JSON to FromJson, which parses the curves, files the
 * events by time and settles the length. Parse errors travel as exceptions and end in FromJson as
 * a logged null, so callers have to test the pointer. Sample evaluates the curves at one time and
 * writes the results to the objects; firing events is left to the Animator.
 */
#include "engine/AnimationClip.h"

#include <algorithm>
#include <exception>

#include "engine/AlphaTarget.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {
namespace {

std::optional<CurveProperty> PropertyFromName(std::string_view name) {
  if (name == "position") return CurveProperty::Position;
  if (name == "scale") return CurveProperty::Scale;
  if (name == "rotation") return CurveProperty::Rotation;
  if (name == "alpha") return CurveProperty::Alpha;
  return std::nullopt;
}

AnimationCurve ParseCurve(const nlohmann::json& j) {
  AnimationCurve curve;
  curve.path = j.value("path", std::string{});
  auto property = PropertyFromName(j.at("property").get<std::string>());
  if (!property) throw std::runtime_error("unknown curve property " + j.at("property").get<std::string>());
  curve.property = *property;
  // The least number of elements in a key: time, x and y for position and scale, time and one
  // value for the others. Further elements are ignored.
  std::size_t width = curve.property == CurveProperty::Position || curve.property == CurveProperty::Scale ? 3 : 2;
  for (const auto& key : j.at("keys")) {
    if (!key.is_array() || key.size() < width) throw std::runtime_error("a key needs a time and its values");
    float t = key[0].get<float>();
    // Equal neighbouring times are accepted and make a step. With keys at 0, 1, 1 and 2, times
    // just below 1 blend towards the first key at 1, while Evaluate(1) already gives the second.
    if (!curve.times.empty() && t < curve.times.back()) throw std::runtime_error("key times must increase");
    curve.times.push_back(t);
    curve.values.push_back({key[1].get<float>(), width == 3 ? key[2].get<float>() : 0.f});
  }
  // FromJson calls times.back() on the parsed curve, which needs at least one key.
  if (curve.times.empty()) throw std::runtime_error("a curve needs keys");
  return curve;
}

}  // namespace

Vec2 AnimationCurve::Evaluate(float time) const {
  if (times.empty()) return {};
  if (time <= times.front()) return values.front();
  if (time >= times.back()) return values.back();
  // The returns above leave a time strictly between the first and last key, so upper_bound finds a
  // later key and i is at least 1. Keys at 0, 0.5 and 1 with time 0.75 give i = 2, span 0.5 and
  // share 0.5.
  auto it = std::upper_bound(times.begin(), times.end(), time);
  std::size_t i = static_cast<std::size_t>(it - times.begin());
  float span = times[i] - times[i - 1];
  float share = span > 0.f ? (time - times[i - 1]) / span : 1.f;
  return Vec2::Lerp(values[i - 1], values[i], share);
}

std::shared_ptr<AnimationClip> AnimationClip::FromJson(const nlohmann::json& json, std::string name) {
  // A copy for the error log, because `name` is moved into the clip before parsing can fail.
  const std::string clipName = name;
  try {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->loop = json.value("loop", false);
    float last = 0.f;
    if (json.contains("curves"))
      for (const auto& c : json.at("curves")) {
        clip->curves.push_back(ParseCurve(c));
        last = std::max(last, clip->curves.back().times.back());
      }
    if (json.contains("events"))
      for (const auto& e : json.at("events")) {
        clip->AddEvent(e.at("time").get<float>(), e.at("function").get<std::string>(),
                       e.value("argument", std::string{}));
        last = std::max(last, clip->events.back().time);
      }
    // An explicit length wins even when it is shorter than the last key. Without one, keys up to
    // 0.5 and an event at 0.8 give 0.8.
    clip->length = json.value("length", last);
    if (clip->length < 0.f) throw std::runtime_error("negative length");
    return clip;
  } catch (const std::exception& e) {
    Log::Error("Animation clip ", clipName, " is malformed: ", e.what());
    return nullptr;
  }
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(std::string_view resourcePath) {
  std::string path(resourcePath);
  return Resources::Shared().LoadCached<const AnimationClip>("animation clip", path, [&]() -> std::shared_ptr<const AnimationClip> {
    try {
      // FromJson logs malformed content itself and returns null; the catch below is for a LoadJson
      // that throws.
      return FromJson(Resources::Shared().LoadJson(path), path);
    } catch (const std::exception& e) {
      Log::Error("Animation clip ", path, " cannot be loaded: ", e.what());
      return nullptr;
    }
  });
}

void AnimationClip::AddEvent(float time, std::string function, std::string argument) {
  AnimationEventKey key{time, std::move(function), std::move(argument)};
  // upper_bound puts the new event behind those with the same time, so equal times keep the order
  // of adding.
  auto at = std::upper_bound(events.begin(), events.end(), time, [](float t, const auto& e) { return t < e.time; });
  events.insert(at, std::move(key));
}

void AnimationClip::Sample(GameObject* root, float time) const {
  if (!root) return;
  // Curves apply in list order, so of two that drive the same property of one object the later
  // wins. A path that finds no object skips just its own curve.
  for (const auto& curve : curves) {
    GameObject* target = curve.path.empty() ? root : root->Find(curve.path);
    if (!target) continue;
    Vec2 v = curve.Evaluate(time);
    switch (curve.property) {
      case CurveProperty::Position: target->SetLocalPosition(v); break;
      case CurveProperty::Scale: target->SetLocalScale(v); break;
      case CurveProperty::Rotation: target->SetLocalRotation(v.x); break;
      case CurveProperty::Alpha:
        // Without children, so fading a descendant takes a curve with its own path. The clamp
        // keeps SetAlpha's promise of a value in [0, 1].
        for (Component* c : AlphaTarget::Collect(target, false))
          dynamic_cast<AlphaTarget*>(c)->SetAlpha(std::clamp(v.x, 0.f, 1.f));
        break;
    }
  }
}

}  // namespace engine
