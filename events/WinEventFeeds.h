#pragma once
// What the win screen tells the live events of a won level that they cannot take yet.
// interim: the power-ball lottery's count of won levels (PowerBallController::UpdateChooseCount)
// comes with that event's own work; the entry then becomes a call of its event, and this class
// goes. Until then the count goes nowhere.
//
// Entries may be replaced (tests); Reset restores the defaults. Main thread only.

#include <functional>

namespace bubble {

struct WinEventFeeds {
  /// PowerBallController::UpdateChooseCount.
  static std::function<void()> countPowerBallLevel;

  static void Reset();
};

}  // namespace bubble
