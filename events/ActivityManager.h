#pragma once
// The rotation of the timed live events.
// interim: no event is in the rotation yet, so every event reads as closed; the rotation list,
// the upgrade of stored event flags and the events themselves come with the live-events work.

#include <string>

namespace bubble {

class ActivityManager {
 public:
  /// Builds the rotation list and runs the one-time upgrade of stored event flags; run once on
  /// the data hub's first frame, after "Data_Activity" is loaded.
  static void InitParam();
  /// Refreshes the rotation (after a win and when the map shows).
  static void InitActivity();
  /// The label of the running events for analytics: by the current rotation event (none: "-1");
  /// `normal` (a level of the normal map) drops the challenge and boss labels, and `normal` or
  /// `map` would add the open golden egg, power ball and league, which are never open yet.
  static std::string GetCurrentActivity(bool normal, bool map);
  /// The rotation event in force: -1 none, 0 item collect, 1 winning streak, 2 weekly
  /// challenge, 3 boss challenge.
  static inline int currentActivity = -1;

  /// Whether InitParam has run.
  static bool IsInitialised() { return initialised_; }

 private:
  static inline bool initialised_ = false;
};

}  // namespace bubble
