/*
 * Creates rows of the rank step table and fills each with its rank bounds, value and range, all
 * integers.
 */
#include "core/tables/RankData.h"

namespace bubble {

RankData::RankData() : ExcelData(kFileName) {}

std::unique_ptr<RankData> RankData::GetAloneData() const {
  return std::make_unique<RankData>();
}

void RankData::ReadColumns(const ExcelRow& row) {
  row.Int("Rank_Lower", Rank_Lower);
  row.Int("Rank_Upper", Rank_Upper);
  row.Int("Value", Value);
  row.Int("Range", Range);
}

}  // namespace bubble
