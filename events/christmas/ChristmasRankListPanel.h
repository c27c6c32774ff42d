#pragma once
// The Christmas leaderboard in the event's dialog: the shared strip of rank rows (RankListPanel on
// the same object) filled from ChristmasRankListController. Shown are every simulated player
// ranked above the player and, below the player, those ranked 1 to 4; the rank shown for a
// position is the table's, and inside the top ten the positions at and below the player show the
// next position's rank, making room for the player. A player without a rank (below 1) takes no
// place among them. The strip scrolls to the player once, when it is made.
//
// A component on the strip's object, beside its RankListPanel. Main thread only.

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "events/RankListPanel.h"

namespace bubble {

class ChristmasRankListPanel : public engine::Component {
 public:
  /// Below the player only the simulated players ranked up to this show.
  static constexpr int kAlwaysShownRank = 4;

  /// The player's place among the rows after the last ShowRankList.
  int posIndex = 0;

  /// The rows of the leaderboard as it stands, and the player's place among them.
  static std::vector<std::optional<RankListPanel::Row>> ShownRows(int& playerPosition);

  /// Fills the strip from the leaderboard.
  void ShowRankList();
};

}  // namespace bubble
