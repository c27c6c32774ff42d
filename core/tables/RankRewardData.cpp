/*
 * Creates rows of the rank reward table and fills each with a rank and its coin, bomb and beam
 * amounts.
 */
#include "core/tables/RankRewardData.h"

namespace bubble {

RankRewardData::RankRewardData() : ExcelData(kFileName) {}

std::unique_ptr<RankRewardData> RankRewardData::GetAloneData() const {
  return std::make_unique<RankRewardData>();
}

void RankRewardData::ReadColumns(const ExcelRow& row) {
  row.Int("Rank", Rank);
  row.Int("Coins", Coins);
  row.Int("Bomb", Bomb);
  row.Int("Beam", Beam);
}

}  // namespace bubble
