#pragma once
// The rotation of the timed live events.
// interim: no event is in the rotation yet, so every event reads as closed; the rotation list,
// the upgrade of stored event flags and the events themselves come with the live-events work.

namespace bubble {

class ActivityManager {
 public:
  /// Builds the rotation list and runs the one-time upgrade of stored event flags; run once on
  /// the data hub's first frame, after "Data_Activity" is loaded.
  static void InitParam();
  /// Refreshes the rotation (after a win and when the map shows).
  static void InitActivity();
  /// Whether InitParam has run.
  static bool IsInitialised() { return initialised_; }

 private:
  static inline bool initialised_ = false;
};

}  // namespace bubble
