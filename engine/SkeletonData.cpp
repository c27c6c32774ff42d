#include "engine/SkeletonData.h"

#include <algorithm>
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

}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::FromJson(const nlohmann::json& json, std::string name) {
  const std::string dataName = name;
  try {
    auto data = std::make_shared<SkeletonData>();
    data->name = std::move(name);
    for (const auto& [animName, a] : json.at("animations").items()) {
      float duration = a.at("duration").get<float>();
      if (duration < 0.f) throw std::runtime_error("negative duration of " + animName);
      std::vector<SkeletonEvent> events;
      if (a.contains("events"))
        for (const auto& e : a.at("events"))
          events.push_back({e.at("name").get<std::string>(), e.at("time").get<float>(), EventInt(e),
                            e.value("float", 0.f), e.value("string", std::string{})});
      data->Add(animName, duration, std::move(events));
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
  SkeletonAnimationData data{animation, std::max(0.f, duration), std::move(events)};
  animations[std::move(animation)] = std::move(data);
  return *this;
}

const SkeletonAnimationData* SkeletonData::Find(std::string_view animation) const {
  auto it = animations.find(animation);
  return it == animations.end() ? nullptr : &it->second;
}

}  // namespace engine
