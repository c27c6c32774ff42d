/*
 * Event and profile calls are gated by gInitialised: before Init, and again after Reset, they are
 * dropped, not queued. Their KV arguments become one JSON object text in ToJsonString, which goes
 * to the bridge. The level context is shared state: callers change it through the reference from
 * Context, and TrackWithLevelInfo reads it at the moment of the call.
 */
#include "services/GameSensorsDataHelper.h"

#include <nlohmann/json.hpp>

#include "services/JavaBridge.h"

namespace bubble {
namespace {
bool gInitialised = false;
GameSensorsDataHelper::LevelContext gContext;
constexpr const char* kSensorsClass = "com.sensors.analytics.SensorsBridge";
}  // namespace

void GameSensorsDataHelper::Init() {
  gInitialised = true;
  JavaBridge::CallStatic(kSensorsClass, "init");
}

bool GameSensorsDataHelper::IsInitialised() { return gInitialised; }
// Only the state on this side is cleared; the bridge is not called. References taken from Context
// stay valid, as the same object is overwritten.
void GameSensorsDataHelper::Reset() {
  gInitialised = false;
  gContext = {};
}

GameSensorsDataHelper::LevelContext& GameSensorsDataHelper::Context() { return gContext; }

void GameSensorsDataHelper::Track(const std::string& eventName, const std::vector<KV>& args) {
  if (!gInitialised) return;
  JavaBridge::CallStatic(kSensorsClass, "track", {eventName, ToJsonString(args)});
}

void GameSensorsDataHelper::TrackWithLevelInfo(const std::string& eventName, const std::vector<KV>& args) {
  if (!gInitialised) return;
  std::vector<KV> all{KV::New("begin_event", gContext.beginEvent), KV::New("begin_level", gContext.beginLevel),
                      KV::New("begin_level_number", gContext.beginLevelNumber)};
  // The caller's pairs follow the context's, and ToJsonString lets the last of equal keys win, so
  // an argument named "begin_level" replaces the context's value.
  all.insert(all.end(), args.begin(), args.end());
  Track(eventName, all);
}

void GameSensorsDataHelper::ProfileSet(const std::vector<KV>& args) {
  // An empty list makes no call here, whereas Track still sends its event with "{}".
  if (!gInitialised || args.empty()) return;
  JavaBridge::CallStatic(kSensorsClass, "profileSet", {ToJsonString(args)});
}

void GameSensorsDataHelper::RegisterSuperProperties(const std::vector<KV>& args) {
  if (!gInitialised || args.empty()) return;
  JavaBridge::CallStatic(kSensorsClass, "registerSuperProperties", {ToJsonString(args)});
}

void GameSensorsDataHelper::TrackInstallation(const std::vector<KV>& args) {
  if (!gInitialised) return;
  JavaBridge::CallStatic(kSensorsClass, "trackInstallation", {ToJsonString(args)});
}

std::string GameSensorsDataHelper::ToJsonString(const std::vector<KV>& args) {
  // Starting from an object rather than a null value makes an empty list come out as "{}" instead
  // of "null".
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
  // -1 keeps the text on one line. The replace handler puts a substitute character for invalid
  // UTF-8, where the default handler would throw.
  return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace bubble
