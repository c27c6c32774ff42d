#pragma once
// The rotation of the live events: item collect (0), winning streak (1), challenge levels (2)
// and boss challenge (3) take turns, one at a time, each for its own number of days. The
// rotation keeps the current turn ("current_live_activity") and its start
// ("current_live_activity_start_time", decimal seconds of the game clock, written straight into
// the settings store); each event derives from ActivityBase and answers its remaining time from
// that start.
//
// Nothing times out in the background: the rotation moves on only when it is refreshed
// (InitActivity: when the map shows, and after a won level that unlocks the events). A turn
// that is over gives way to the next event in order, starting at that refresh; a fresh install
// starts with the boss challenge. The rotation is locked until "challenge_activity_unlock" is
// set, and pauses while the golden egg is open.
//
// A static class over the four event singletons. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

namespace bubble {

class ActivityBase;

class ActivityManager {
 public:
  /// currentActivity when no turn is known.
  static constexpr int kNoActivity = -1;

  /// Builds the rotation list (making the four events) and runs the one-time upgrade of stored
  /// event flags; run at start-up, after "Data_Activity" is loaded. The list is made once and the
  /// upgrade step runs once per store, so a later call changes nothing.
  static void InitParam();
  /// Refreshes the rotation: opens the first turn, or the next one when the current turn is over.
  static void InitActivity();
  /// Locked while "challenge_activity_unlock" is false or the golden egg is open.
  static bool ActivityLocked();

  /// The stored start of the turn as text, "0" when absent.
  static std::string GetStartTime();
  /// The stored start in seconds; 0 when absent or when the stored text is not a number (logged).
  static std::int64_t StartSeconds();
  /// Stores the start: now when `timer` is empty, else 00:00 of the date text `timer` ("1970,1,1"
  /// ends the current turn at once); a text that is not a date is logged and stores nothing.
  static void SetStartTime(const std::string& timer = {});

  /// The label of the running events for analytics: by the current turn (none: "-1"); `normal`
  /// (a level of the normal map) drops the challenge and boss labels, and `normal` or `map` add
  /// the open golden egg, power ball and league.
  static std::string GetCurrentActivity(bool normal, bool map);

  /// The events in rotation order (index = activityId); made by InitParam.
  static const std::vector<ActivityBase*>& activities();
  /// The event of the current turn, or null when there is none.
  static ActivityBase* CurrentEvent();

  /// Puts the rotation's refresh after the events' unlock on the board's list (once).
  static void RegisterForLevels();
  /// Back to the memory of a fresh start of the app: no turn known, and every rotation event's
  /// memory-only state reset, and the golden egg's and the league's too. Stored progress is kept.
  static void OnAppStart();

  /// The id of the current turn in memory: -1 at start, loaded from the store by InitActivity.
  static inline int currentActivity = kNoActivity;

  /// Whether InitParam has run.
  static bool IsInitialised() { return initialised_; }

 private:
  static void OpenNewActivity();
  static int GetNewActivity();
  static void CheckNewActivityAdd();

  static inline bool initialised_ = false;
};

}  // namespace bubble
