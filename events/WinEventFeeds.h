#pragma once
// What the win screen tells the live events of a won level that they cannot take yet.
// interim: the power-ball lottery's count of won levels (PowerBallController::UpdateChooseCount)
// and the Christmas event's snow and ranking come with those events' own work; each entry then
// becomes a call of its event, and this class goes. Until then the count goes nowhere and the
// snow of Christmas levels is counted in memory.
//
// Entries may be replaced (tests); Reset restores the defaults. Main thread only.

#include <functional>

namespace bubble {

struct WinEventFeeds {
  /// PowerBallController::UpdateChooseCount.
  static std::function<void()> countPowerBallLevel;
  /// ChristmasActivity: the snow balance, and a win's snow (snowLevelCount, SnowTotalCount and
  /// ChristmasRankListController::CalculateRankList).
  static std::function<int()> snowBalance;
  static std::function<void(int snow)> addLevelSnow;
  /// ChristmasActivity::snowLevelCount: the snow of the last Christmas win.
  static inline int snowLevelCount = 0;

  static void Reset();
};

}  // namespace bubble
