#pragma once
// The event-analytics facade every part of the game calls: named events whose properties are a
// list of typed members (KV), sent as one compact JSON object, plus user-profile properties,
// super properties (added by the SDK to every later event) and the installation event.
//
// Nothing is sent before Init; what is sent earlier is dropped, not queued. No call reports a
// failure. Called on the main thread and, for advert clicks, on the advert SDK's callback
// thread; the only state, the started flag, is set once during start-up before any advert exists.

#include <atomic>
#include <string>
#include <vector>

#include "core/common/KV.h"
#include "services/analytics/GameSensorsEvent.h"

namespace bubble {

class GameSensorsDataHelper {
 public:
  /// The collection address: the server of the settings, the path "/sa" and the query
  /// "project=production&token=" with the project token (22 letters, digits and one hyphen).
  static constexpr const char* kCollectionPath = "/sa?project=production&token=";

  /// Reads the collection server and the project token from the SDK settings and starts the
  /// bridge with them (log switch off). A missing or malformed setting is logged by name; the SDK
  /// still starts, so events are still handed over (the SDK cannot deliver them).
  static void Init();
  static bool IsInitialised() { return initFinish_; }

  static void Track(const std::string& eventName, const std::vector<KV>& args);
  /// Like Track with the level context first: "begin_event", "begin_level", "begin_level_number"
  /// of GameSensorsModel, then the caller's members in order (a repeated key keeps its place and
  /// takes the caller's value).
  static void TrackWithLevelInfo(const std::string& eventName, const std::vector<KV>& args);
  /// The level result event "bubble_game_result" ("胜利" win, "失败" loss, "重开" replay) with the
  /// level's result values of GameSensorsModel and the level time.
  static void GameResult(const std::string& gameResult);
  /// User-profile properties; an empty list sends nothing.
  static void ProfileSet(const std::vector<KV>& args);
  /// Super properties; an empty list sends nothing.
  static void RegisterSuperProperties(const std::vector<KV>& args);
  /// The installation event; an empty list sends "{}".
  static void TrackInstallation(const std::vector<KV>& args);

  /// The compact JSON object of the members in order: texts as strings, integers, booleans, and
  /// numbers with "." (an integral number without fraction part). A repeated key keeps its first
  /// place and takes the later value.
  static std::string ToJsonString(const std::vector<KV>& args);

  /// Back to the state before Init, with a fresh analytics model (tests).
  static void Reset();

 private:
  static inline std::atomic<bool> initFinish_{false};
};

}  // namespace bubble
