/*
 * Turns key-value lists into JSON text and hands them to GameSensorsData. Init builds the
 * collection address from the settings and opens a gate; before that, calls are dropped, not
 * queued. TrackWithLevelInfo and GameResult add the state held in GameSensorsModel, so that model
 * has to be up to date when they are called.
 */
#include "services/analytics/GameSensorsDataHelper.h"

#include <cmath>
#include <cstdint>

#include <nlohmann/json.hpp>

#include "core/common/TimeHelper.h"
#include "engine/Log.h"
#include "services/analytics/GameSensorsData.h"
#include "services/analytics/GameSensorsModel.h"
#include "services/sdk/SdkSettings.h"

namespace bubble {
namespace {

constexpr std::size_t kTokenLength = 22;
constexpr const char* kShownToken = "[withheld]";
constexpr const char* kEmptyProp = "空";

bool IsProjectToken(std::string_view token) {
  // Checks the shape only: 21 ASCII letters or digits and one hyphen, which may stand anywhere.
  // Plain ranges keep the test independent of the locale.
  if (token.size() != kTokenLength) return false;
  int hyphens = 0;
  for (char c : token) {
    if (c == '-') ++hyphens;
    else if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
  }
  return hyphens == 1;
}

// An integral value is written without a fraction part (5, not 5.0).
nlohmann::ordered_json Number(double value) {
  constexpr double kInt64Bound = 9223372036854775808.0;  // 2^63
  // The bounds come before the cast, because converting a double outside the 64-bit range is
  // undefined. 2^63 itself is one past the largest integer, hence the strict upper test. So 5.0
  // becomes 5, 2.5 stays a fraction, and infinity or NaN is later written as null.
  if (std::isfinite(value) && value == std::trunc(value) && value >= -kInt64Bound && value < kInt64Bound)
    return static_cast<std::int64_t>(value);
  return value;
}

}  // namespace

void GameSensorsDataHelper::Init() {
  std::string server;
  std::string token;
  // Without settings both texts stay empty; that is logged, yet the SDK is started and the gate
  // opened all the same.
  if (const nlohmann::json* root = SdkSettings::Load()) {
    SdkSettings::ReadText(*root, "SensorsServer", server);
    SdkSettings::ReadSecret(*root, "SensorsProjectToken", IsProjectToken, token);
  }
  if (server.empty() || token.empty())
    engine::Log::Warning("Event analytics has no collection server or project token; its SDK cannot deliver");
  const std::string base = server + kCollectionPath;
  GameSensorsData::Instance().Init(base + token, base + kShownToken, false);
  // Set last, so that no event passes the gate ahead of the SDK's init call.
  initFinish_ = true;
}

void GameSensorsDataHelper::Reset() {
  initFinish_ = false;
  GameSensorsModel::Instance().ResetForTest();
}

void GameSensorsDataHelper::Track(const std::string& eventName, const std::vector<KV>& args) {
  if (!initFinish_) return;
  GameSensorsData::Instance().Track(eventName, ToJsonString(args));
}

void GameSensorsDataHelper::TrackWithLevelInfo(const std::string& eventName, const std::vector<KV>& args) {
  if (!initFinish_) return;
  const GameSensorsModel& model = GameSensorsModel::Instance();
  std::vector<KV> all{KV::New("begin_event", model.begin_event), KV::New("begin_level", model.begin_level),
                      KV::New("begin_level_number", model.begin_level_number)};
  // The caller's arguments come last, so one that repeats a begin_ key replaces the model's value.
  all.insert(all.end(), args.begin(), args.end());
  Track(eventName, all);
}

void GameSensorsDataHelper::GameResult(const std::string& gameResult) {
  const GameSensorsModel& model = GameSensorsModel::Instance();
  TrackWithLevelInfo(GameSensorsEvent::BUBBLE_GAME_RESULT,
                     {KV::New("game_result", gameResult), KV::New("game_exhaust", model.gameExhaust),
                      KV::New("dollar_get", model.dollarGet), KV::New("game_stars", model.gameStars),
                      KV::New("game_replay_way", model.gameReplayWay),
                      KV::New("prop_receive_type", model.propType.empty() ? std::string(kEmptyProp) : model.propType),
                      KV::New("prop_receive_number", model.propNumber), KV::New("game_step", model.gameStep),
                      KV::New("game_time", TimeHelper::levelTime)});
}

void GameSensorsDataHelper::ProfileSet(const std::vector<KV>& args) {
  // An empty list is dropped here, whereas Track sends it as {}, since an event counts without
  // properties.
  if (!initFinish_ || args.empty()) return;
  GameSensorsData::Instance().ProfileSet(ToJsonString(args));
}

void GameSensorsDataHelper::RegisterSuperProperties(const std::vector<KV>& args) {
  if (!initFinish_ || args.empty()) return;
  GameSensorsData::Instance().RegisterSuperProperties(ToJsonString(args));
}

void GameSensorsDataHelper::TrackInstallation(const std::vector<KV>& args) {
  if (!initFinish_) return;
  GameSensorsData::Instance().TrackInstallation(ToJsonString(args));
}

std::string GameSensorsDataHelper::ToJsonString(const std::vector<KV>& args) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const KV& kv : args) {
    switch (kv.valueType) {
      case KV::KVType::String: object[kv.key] = kv.stringValue; break;
      case KV::KVType::Int: object[kv.key] = kv.intValue; break;
      case KV::KVType::Bool: object[kv.key] = kv.boolValue; break;
      case KV::KVType::Long: object[kv.key] = kv.longValue; break;
      // Widening is exact, so 3.0f is written as 3 but 0.1f as 0.10000000149011612.
      case KV::KVType::Float: object[kv.key] = Number(static_cast<double>(kv.floatValue)); break;
      case KV::KVType::Double: object[kv.key] = Number(kv.doubleValue); break;
    }
  }
  // Invalid UTF-8 is replaced rather than thrown on, so one bad string doesn't lose the whole
  // event.
  return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace bubble
