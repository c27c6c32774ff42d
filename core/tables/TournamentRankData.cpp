/*
 * Reads the league rank rows and, after loading, gathers them by group in file order.
 */
#include "core/tables/TournamentRankData.h"

namespace bubble {

TournamentRankData::TournamentRankData() : ExcelData(kFileName) {}

std::unique_ptr<TournamentRankData> TournamentRankData::GetAloneData() const {
  return std::make_unique<TournamentRankData>();
}

void TournamentRankData::ReadColumns(const ExcelRow& row) {
  row.Int("Group", Group);
  row.Int("Ranking", Ranking);
  row.Int("Limit", Limit);
}

void TournamentRankData::InitGroup() {
  rankGroupDatas.clear();
  for (const auto& [rowId, row] : dataMap) {
    // Adds an empty list only for a group not met before, so rows of one group need not be
    // adjacent.
    rankGroupDatas.TryAdd(row.Group, {});
    rankGroupDatas.at(row.Group).push_back(row);
  }
}

}  // namespace bubble
