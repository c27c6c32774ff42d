/*
 * Turns the controller's sorted players into rows for the shared strip and works out where the
 * player goes among them. ShownRows only reads the leaderboard, so the list must have been updated
 * beforehand. ShowRankList passes on its rows with the player's profile, rank and score.
 */
#include "events/christmas/ChristmasRankListPanel.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "events/christmas/ChristmasRankListController.h"
#include "ui/profile/UserDataController.h"

namespace bubble {

std::vector<std::optional<RankListPanel::Row>> ChristmasRankListPanel::ShownRows(int& playerPosition) {
  const ChristmasRankListController& list = ChristmasRankListController::Instance();
  const std::size_t count = std::min(list.rankPlayerDatas.size(), ChristmasRankListController::RankListDatas().size());
  const int rank = list.UserRank();
  const bool ranked = rank >= 1;
  // An unranked player is treated as standing at the start rank, so the simulated players with
  // table ranks before it remain visible.
  const int playerAt = ranked ? rank : ChristmasRankListController::kUnrankedStart;
  playerPosition = 0;
  int shift = 0;
  std::vector<std::optional<RankListPanel::Row>> rows;
  for (std::size_t i = 0; i < count; ++i) {
    const int tableRank = ChristmasRankListController::RankingAt(i);
    if (tableRank >= playerAt && tableRank > kAlwaysShownRank) {
      // The empty entry keeps the place of a hidden player, so row i still belongs to position i.
      rows.emplace_back(std::nullopt);
      continue;
    }
    // Once set, the shift holds for the following rows. For a player at rank 3 and table ranks 1,
    // 2, 3 and so on, the simulated rows show 1, 2, 4 and 5, and the rest are hidden. At rank 8
    // the rows from 8 on are hidden above, before they get here.
    if (shift == 0 && ranked && rank <= tableRank && tableRank <= ChristmasRankListController::kTopTen) shift = 1;
    const RankUserData& player = list.rankPlayerDatas[i];
    // RankingAt answers past the table's end too, so the last row never reads beyond it.
    rows.emplace_back(RankListPanel::Row{player.userData.icon, player.userData.name,
                                         ChristmasRankListController::RankingAt(i + static_cast<std::size_t>(shift)),
                                         player.value});
    // Counts the simulated players before the player, so rank 3 gives position 2 in a table that
    // counts 1, 2, 3.
    if (tableRank < playerAt) ++playerPosition;
  }
  return rows;
}

void ChristmasRankListPanel::ShowRankList() {
  RankListPanel* strip = gameObject()->GetComponent<RankListPanel>();
  if (!strip) return;
  const std::vector<std::optional<RankListPanel::Row>> rows = ShownRows(posIndex);
  UserDataController& profile = UserDataController::Instance();
  profile.LoadData();
  const ChristmasRankListController& list = ChristmasRankListController::Instance();
  strip->ShowRows(rows, {profile.userIcon, profile.userName, list.UserRank(), list.Total()}, posIndex, false);
}

}  // namespace bubble
