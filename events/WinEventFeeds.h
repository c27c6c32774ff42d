#pragma once
// What the win screen tells the live events of a won level that they cannot take yet.
// interim: the star-rank league's stars (StarRankListController::UserAddStar) and the power-ball
// lottery's count of won levels (PowerBallController::UpdateChooseCount) come with those events'
// own work; each entry then becomes a call of its event, and this class goes. Until then the
// stars and the count go nowhere.
//
// Entries may be replaced (tests); Reset restores the defaults. Main thread only.

#include <functional>

namespace bubble {

struct WinEventFeeds {
  /// StarRankListController::UserAddStar.
  static std::function<void(int stars)> addRankStars;
  /// PowerBallController::UpdateChooseCount.
  static std::function<void()> countPowerBallLevel;

  static void Reset();
};

}  // namespace bubble
