#include "events/boss/BossRankListPanel.h"

#include <cstddef>

#include "events/BossRankListController.h"

namespace bubble {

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

void BossRankListPanel::ShowRankList(bool /*forceUpdate*/) {
  const BossRankListController& list = BossRankListController::Instance();
  posIndex = ChooseRows(list.rankingDatas, list.rankUserData.rank).posIndex;
}

}  // namespace bubble
