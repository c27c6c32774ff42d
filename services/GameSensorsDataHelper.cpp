#include "services/GameSensorsDataHelper.h"

#include <nlohmann/json.hpp>

#include "services/JavaBridge.h"

namespace bubble {
namespace {
bool gInitialised = false;
constexpr const char* kSensorsClass = "com.sensors.analytics.SensorsBridge";
}  // namespace

void GameSensorsDataHelper::Init() {
  gInitialised = true;
  JavaBridge::CallStatic(kSensorsClass, "init");
}

bool GameSensorsDataHelper::IsInitialised() { return gInitialised; }
void GameSensorsDataHelper::Reset() { gInitialised = false; }

void GameSensorsDataHelper::Track(const std::string& eventName, const std::vector<KV>& args) {
  if (!gInitialised) return;
  JavaBridge::CallStatic(kSensorsClass, "track", {eventName, ToJsonString(args)});
}

std::string GameSensorsDataHelper::ToJsonString(const std::vector<KV>& args) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const KV& kv : args) {
    switch (kv.valueType) {
      case KV::KVType::String: object[kv.key] = kv.stringValue; break;
      case KV::KVType::Int: object[kv.key] = kv.intValue; break;
      case KV::KVType::Float: object[kv.key] = kv.floatValue; break;
      case KV::KVType::Bool: object[kv.key] = kv.boolValue; break;
      case KV::KVType::Long: object[kv.key] = static_cast<float>(kv.longValue); break;
      case KV::KVType::Double: object[kv.key] = kv.doubleValue; break;
    }
  }
  return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace bubble
