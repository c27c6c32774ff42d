/*
 * Reads the cash-reward rows: ReadColumns copies two named integer columns into a row that starts
 * at zero.
 */
#include "core/tables/WagmoorRewardData.h"

namespace bubble {

WagmoorRewardData::WagmoorRewardData() : ExcelData(kFileName) {}

std::unique_ptr<WagmoorRewardData> WagmoorRewardData::GetAloneData() const {
  return std::make_unique<WagmoorRewardData>();
}

void WagmoorRewardData::ReadColumns(const ExcelRow& row) {
  row.Int("Level", Level);
  row.Int("Money_ID", Money_ID);
}

}  // namespace bubble
