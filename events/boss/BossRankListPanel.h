#pragma once
// The boss leaderboard (BossRankListController) as the boss dialog and the result window show
// it: of the first 13 rows of the shown list, those ranked above the player or within the top
// ten, and the player's own row placed among them. The rows are drawn and scrolled to the player
// by the shared leaderboard strip (RankListPanel) on the same object.
//
// Ownership: a component on the panel's object; `rows` is the strip beside it. Main thread only.

#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "events/star_rank/StarRankUserData.h"

namespace bubble {

class RankListPanel;

class BossRankListPanel : public engine::Component {
 public:
  /// The rows a panel shows and the player's place among them.
  struct Shown {
    /// One per row widget of the simulated players: the row shown, or none (hidden).
    std::vector<std::optional<StarRankUserData>> rows;
    /// Rows above the player (ranked better than `userRank`).
    int posIndex = 0;
  };

  /// Chooses from the first 13 rows of `rankingDatas` those ranked above `userRank` or within
  /// the top ten.
  static Shown ChooseRows(const std::vector<StarRankUserData>& rankingDatas, int userRank);

  /// Fills the rows from the leaderboard; with `forceUpdate` it also scrolls to the player.
  void ShowRankList(bool forceUpdate);

  /// The shared strip that draws the rows (set in the template).
  engine::Handle<RankListPanel> rows;
  /// The player's row position after the last fill.
  int posIndex = 0;
};

}  // namespace bubble
