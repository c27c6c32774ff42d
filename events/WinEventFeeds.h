#pragma once
// What the win screen tells the live events of a won level and asks of them.
// interim: the events these entries stand for (the winning streak's buff, the star-rank league,
// the power-ball lottery, the Christmas event's snow and ranking) come with the live-events
// work; each entry then becomes a call of its event, and this class goes. Until then every
// event reads as locked, no buff is on, and the snow of Christmas levels is counted in memory.
//
// Entries may be replaced (tests); Reset restores the defaults. Main thread only.

#include <functional>

namespace bubble {

struct WinEventFeeds {
  /// WinningStreakActivity::InitWinningBuff: the buff's level, -1 without a buff.
  static std::function<int()> winningBuff;
  /// StarRankActivity::ActivityLocked and StarRankListController::UserAddStar.
  static std::function<bool()> starRankLocked;
  static std::function<void(int stars)> addRankStars;
  /// PowerBallActivity::ActivityLocked and PowerBallController::UpdateChooseCount.
  static std::function<bool()> powerBallLocked;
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
