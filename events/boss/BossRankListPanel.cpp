/*
 * Picks the leaderboard rows to draw and passes them, with the player's own entry, to the strip.
 * ChooseRows depends only on its arguments, while ShowRankList supplies the shared list and
 * converts the result.
 */
#include "events/boss/BossRankListPanel.h"

#include <cstddef>

#include "events/BossRankListController.h"
#include "events/RankListPanel.h"
#include "ui/profile/UserDataController.h"

namespace bubble {

// Hidden and missing rows become empty entries, so the result keeps one entry per row widget. With
// ranks 1 to 13 and the player at 12, ranks 1 to 11 are shown and posIndex is 11; at 5, ranks 1 to
// 10 are shown and posIndex is 4.
BossRankListPanel::Shown BossRankListPanel::ChooseRows(const std::vector<StarRankUserData>& rankingDatas, int userRank) {
  Shown shown;
  for (std::size_t i = 0; i < static_cast<std::size_t>(BossRankListController::kShownRows); ++i) {
    if (i >= rankingDatas.size()) {
      shown.rows.emplace_back();
      continue;
    }
    const StarRankUserData& row = rankingDatas[i];
    if (row.rank < userRank || row.rank <= BossRankListController::kTopTen) {
      shown.rows.emplace_back(row);
      if (row.rank < userRank) ++shown.posIndex;
    } else {
      shown.rows.emplace_back();
    }
  }
  return shown;
}

void BossRankListPanel::ShowRankList(bool forceUpdate) {
  const BossRankListController& list = BossRankListController::Instance();
  const Shown shown = ChooseRows(list.rankingDatas, list.rankUserData.rank);
  posIndex = shown.posIndex;
  RankListPanel* strip = rows.get();
  if (!strip) return;
  std::vector<std::optional<RankListPanel::Row>> drawn;
  for (const auto& row : shown.rows) {
    if (row) drawn.push_back(RankListPanel::Row{row->userData.icon, row->userData.name, row->rank, row->starCount});
    else drawn.emplace_back();
  }
  UserDataController& profile = UserDataController::Instance();
  // Loaded first because the icon and name are read from the profile just below.
  profile.LoadData();
  strip->ShowRows(drawn, {profile.userIcon, profile.userName, list.rankUserData.rank, list.rankUserData.starCount},
                  posIndex, forceUpdate);
}

}  // namespace bubble
