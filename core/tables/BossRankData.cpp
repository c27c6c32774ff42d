/*
 * Fills one boss ranking row from its columns, six integers and the float Rate; this class builds
 * no derived map from the loaded rows.
 */
#include "core/tables/BossRankData.h"

namespace bubble {

BossRankData::BossRankData() : ExcelData(kFileName) {}

std::unique_ptr<BossRankData> BossRankData::GetAloneData() const {
  return std::make_unique<BossRankData>();
}

void BossRankData::ReadColumns(const ExcelRow& row) {
  row.Int("Ranking", Ranking);
  row.Int("Base_Value", Base_Value);
  row.Float("Rate", Rate);
  row.Int("CD", CD);
  row.Int("Lower", Lower);
  row.Int("Upper", Upper);
  row.Int("BaseTime", BaseTime);
}

}  // namespace bubble
