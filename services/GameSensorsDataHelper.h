#pragma once
// The event-analytics facade: named events with typed properties, sent as one JSON object.
// interim: Track and ToJsonString only; super properties, profiles, the installation event and
// the level-info variant come with the analytics work.

#include <string>
#include <vector>

#include "core/KV.h"

namespace bubble {

struct GameSensorsEvent {
  static constexpr const char* BUBBLE_QUIT = "bubble_quit";
  static constexpr const char* BUBBLE_ENTERS = "bubble_enters";
};

class GameSensorsDataHelper {
 public:
  /// Starts event analytics; events sent before it are dropped.
  static void Init();
  static bool IsInitialised();
  static void Track(const std::string& eventName, const std::vector<KV>& args);
  static std::string ToJsonString(const std::vector<KV>& args);
  /// Back to the state before Init (tests).
  static void Reset();
};

}  // namespace bubble
