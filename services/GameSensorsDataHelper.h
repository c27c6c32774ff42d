#pragma once
// The event-analytics facade: named events with typed properties, sent as one JSON object.
// interim: Track, the level-info variant, profiles, super properties, the installation event and
// ToJsonString only; the level result event and the level context's owner (the analytics model)
// come with the analytics work.

#include <string>
#include <vector>

#include "core/common/KV.h"

namespace bubble {

struct GameSensorsEvent {
  static constexpr const char* BUBBLE_QUIT = "bubble_quit";
  static constexpr const char* BUBBLE_ENTERS = "bubble_enters";
  static constexpr const char* BUBBLE_COIN_EXPEND = "bubble_coin_expend";
  static constexpr const char* BUBBLE_SKILL_UNLOCK = "bubble_skill_unlock";
  static constexpr const char* SETTING_CLICK = "setting_click";
  static constexpr const char* BUBBLE_UPDATE_CLICK = "bubble_update_click";
  static constexpr const char* BUBBLE_UPDATE_REWARD = "bubble_update_reward";
};

class GameSensorsDataHelper {
 public:
  /// Starts event analytics; events sent before it are dropped.
  static void Init();
  static bool IsInitialised();
  static void Track(const std::string& eventName, const std::vector<KV>& args);
  /// Like Track, with the level context's "begin_event", "begin_level" and "begin_level_number" first.
  static void TrackWithLevelInfo(const std::string& eventName, const std::vector<KV>& args);
  /// User-profile properties; dropped before Init or when empty.
  static void ProfileSet(const std::vector<KV>& args);
  /// Properties attached to every later event; dropped before Init or when empty.
  static void RegisterSuperProperties(const std::vector<KV>& args);
  /// The installation event with these properties (none is fine); dropped before Init.
  static void TrackInstallation(const std::vector<KV>& args);
  static std::string ToJsonString(const std::vector<KV>& args);

  /// The level in play as events report it ("-1", -1, -1 outside a level).
  /// interim: kept here until the analytics model that updates it per level exists.
  struct LevelContext {
    std::string beginEvent = "-1";
    int beginLevel = 0;
    int beginLevelNumber = 0;
  };
  static LevelContext& Context();

  /// Back to the state before Init, with a fresh level context (tests).
  static void Reset();
};

}  // namespace bubble
