/*
 * Copies the six level-id columns of a boss stage row into its fields; a column that is absent or
 * refused leaves 0 there.
 */
#include "core/tables/BossLevelOrderData.h"

namespace bubble {

BossLevelOrderData::BossLevelOrderData() : ExcelData(kFileName) {}

std::unique_ptr<BossLevelOrderData> BossLevelOrderData::GetAloneData() const {
  return std::make_unique<BossLevelOrderData>();
}

void BossLevelOrderData::ReadColumns(const ExcelRow& row) {
  row.Int("one", one);
  row.Int("two", two);
  row.Int("three", three);
  row.Int("four", four);
  row.Int("five", five);
  row.Int("six", six);
}

}  // namespace bubble
