/*
 * Reads league reward rows column by column and then regroups them by Group; InitGroup walks
 * dataMap, so the rows must be loaded before it runs.
 */
#include "core/tables/TournamentRewardData.h"

namespace bubble {

TournamentRewardData::TournamentRewardData() : ExcelData(kFileName) {}

std::unique_ptr<TournamentRewardData> TournamentRewardData::GetAloneData() const {
  return std::make_unique<TournamentRewardData>();
}

void TournamentRewardData::ReadColumns(const ExcelRow& row) {
  row.Int("Group", Group);
  row.Int("Rank", Rank);
  row.Int("Coins", Coins);
  row.Int("Bomb", Bomb);
  row.Int("Beam", Beam);
  row.Int("DollarID", DollarID);
}

void TournamentRewardData::InitGroup() {
  rewardGroupDatas.clear();
  for (const auto& [rowId, row] : dataMap) {
    // The group needs a list before at() may be used on it.
    rewardGroupDatas.TryAdd(row.Group, {});
    rewardGroupDatas.at(row.Group).push_back(row);
  }
}

}  // namespace bubble
