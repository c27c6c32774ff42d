#pragma once
// The running table-driven timed offer.
// interim: no offer is ever running; keeping and picking offers from "Data_Activity" comes with
// the live-events work.

namespace bubble {

class ActivityHelper {
 public:
  /// Answer of CheckActivity when no offer runs.
  static constexpr int kNoActivity = -1;

  /// The running offer: keeps the stored "current_activity" while its time lasts, else picks a
  /// new one; kNoActivity (or 0) when none.
  static int CheckActivity() { return kNoActivity; }
};

}  // namespace bubble
