#pragma once
// Schedules the A/B-test fetches and keeps the values of the keys it knows in the settings
// store, so they outlive the run:
//
//   ABTestManager::Instance().Init(cid, id19, {747, 724}, {{"function_switch", "1"}}, onAnswer);
//   std::string tag = ABTestManager::Instance().GetStringValue("function_switch");
//
// A fetch goes out 3 s after Init, and from 5 s on, every 60 s, another when more than 8 hours
// have passed since the last request (the time is stored when the request goes out, so a request
// whose answer never comes is not repeated for 8 hours). The SDK answers by the message
// "OnFetchFinish" to the object "ABTestManager": on "1" the cache follows the answer (keys it
// lacks are deleted); then the action runs with whether it was "1", on every answer.
//
// A persistent component on its own object "ABTestManager", made on first use of Instance in the
// current world and kept across scene loads. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace bubble {

class ABTestManager : public engine::Component {
 public:
  static constexpr const char* kObjectName = "ABTestManager";
  static constexpr const char* kOnFetchFinish = "OnFetchFinish";
  static constexpr const char* kSuccess = "1";
  /// Real seconds from Init to the first fetch, and to the first of the periodic checks.
  static constexpr double kFirstFetchSeconds = 3.0;
  static constexpr double kFirstCheckSeconds = 5.0;
  static constexpr double kCheckIntervalSeconds = 60.0;
  /// A periodic check fetches when more than this has passed since the last request.
  static constexpr std::int64_t kRefetchAfterSeconds = 28800;

  /// The manager, made on first use in the current world.
  static ABTestManager& Instance();

  std::vector<int> Sids;
  /// The keys it knows, in order, with their defaults as text.
  std::vector<std::pair<std::string, std::string>> Defaults;
  std::function<void(bool success)> OnFetchFinishAction;

  /// Starts the SDK, keeps the ids, defaults and action, and starts the two fetch routines
  /// (again, if they ran).
  void Init(int cid, int idForProtocol19, std::vector<int> sids, std::vector<std::pair<std::string, std::string>> defaults,
            std::function<void(bool success)> onFetchFinishAction);
  /// Sends a fetch with the attributed user type and the install channel, and stores the time.
  void Fetch();
  /// The SDK's answer: "1" is success.
  void OnFetchFinish(const std::string& status);

  /// The cached text of a known key, else its default; "" (logged) for a key it does not know.
  std::string GetStringValue(const std::string& key) const;
  /// GetStringValue read as a whole number; a text that is not one reads as the default (logged).
  int GetIntValue(const std::string& key) const;
  /// The cached text of a key from an earlier answer, whether or not Init has run.
  static std::optional<std::string> CachedValue(const std::string& key);
  /// The cached text of a key read as a whole number, else `fallback` read so (0 when even that
  /// is none); a cached text that is no whole number is logged.
  static int CachedInt(const std::string& key, const std::string& fallback);

  void Awake() override;
  void OnDestroy() override;

 private:
  void UpdateLocalValue();
  const std::string* DefaultOf(const std::string& key) const;
  engine::Routine FirstFetch();
  engine::Routine CheckFetch();

  static inline engine::Handle<ABTestManager> sInstance;
};

}  // namespace bubble
