#pragma once
// The seam through which the foundation and the play report statistics and analytics events
// without knowing the services that send them (services/: the maker's statistics SDK, the
// attribution SDK, event analytics). The composition root connects every entry at start-up;
// until then, and in tests that leave an entry alone, the defaults report nothing.
//
// Ownership: one shared instance; tests may replace single entries. Calls take effect at once,
// on the main thread.

#include <functional>
#include <string>
#include <vector>

#include "core/common/KV.h"

namespace bubble {

struct AnalyticsHooks {
  /// The shared entries.
  static AnalyticsHooks& Shared();

  // --- the maker's statistics SDK ---
  /// One protocol-103 statistics record: operation code, object, entrance and tab.
  std::function<void(const std::string& operationCode, const std::string& statisticsObject,
                     const std::string& entrance, const std::string& tabId)>
      statistics103 = [](const std::string&, const std::string&, const std::string&, const std::string&) {};
  /// The open-app record of a start or a return to the game.
  std::function<void()> statisticsOpenApp = [] {};
  /// One attribution event by name (level milestones).
  std::function<void(const std::string& eventName)> attributionEvent = [](const std::string&) {};

  // --- event analytics ---
  /// One event with its properties.
  std::function<void(const std::string& eventName, const std::vector<KV>& args)> track =
      [](const std::string&, const std::vector<KV>&) {};
  /// One event with its properties and the properties of the level being played.
  std::function<void(const std::string& eventName, const std::vector<KV>& args)> trackWithLevelInfo =
      [](const std::string&, const std::vector<KV>&) {};
  /// Sets properties of the player's profile.
  std::function<void(const std::vector<KV>& args)> profileSet = [](const std::vector<KV>&) {};
  /// Sets properties sent with every later event.
  std::function<void(const std::vector<KV>& args)> registerSuperProperties = [](const std::vector<KV>&) {};
  /// A level starts: the level properties of later events are taken afresh.
  std::function<void()> levelDataChanged = [] {};
  /// The moves a won level had left, sent with the level's later events.
  std::function<void(int remainingMoves)> setLevelMovesLeft = [](int) {};

  // --- game analytics ---
  /// The start of a level order, with how often it was started before.
  std::function<void(int levelOrder, int count)> logLevelStart = [](int, int) {};
  /// The cash text of the statistics records: currency flag, "," and amount; empty without cash.
  std::function<std::string()> cashDollarText = [] { return std::string(); };
};

}  // namespace bubble
