#pragma once
// What the win screen tells the live events of a won level that they cannot take yet.
// interim: the star-rank league's stars (StarRankListController::UserAddStar) come with the
// league's own work; the entry then becomes a call of the league, and this class goes. Until then
// the stars go nowhere.
//
// Entries may be replaced (tests); Reset restores the defaults. Main thread only.

#include <functional>

namespace bubble {

struct WinEventFeeds {
  /// StarRankListController::UserAddStar.
  static std::function<void(int stars)> addRankStars;

  static void Reset();
};

}  // namespace bubble
