/*
 * Creates rows of the simulated player table and fills each from its columns; Rate is the one
 * fractional value, the others are integers.
 */
#include "core/tables/RankListData.h"

namespace bubble {

RankListData::RankListData() : ExcelData(kFileName) {}

std::unique_ptr<RankListData> RankListData::GetAloneData() const {
  return std::make_unique<RankListData>();
}

void RankListData::ReadColumns(const ExcelRow& row) {
  row.Int("Ranking", Ranking);
  row.Int("Base_Value", Base_Value);
  row.Float("Rate", Rate);
  row.Int("CD", CD);
  row.Int("Lower", Lower);
  row.Int("Upper", Upper);
}

}  // namespace bubble
