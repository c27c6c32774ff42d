/*
 * Reads two type and value pairs per day, then packs them into dailyReward under the row id, which
 * serves as the day.
 */
#include "core/tables/DailyRewardData.h"

namespace bubble {

DailyRewardData::DailyRewardData() : ExcelData(kFileName) {}

std::unique_ptr<DailyRewardData> DailyRewardData::GetAloneData() const {
  return std::make_unique<DailyRewardData>();
}

void DailyRewardData::ReadColumns(const ExcelRow& row) {
  row.Int("reward1_type", reward1_type);
  row.Int("reward1_value", reward1_value);
  row.Int("reward2_type", reward2_type);
  row.Int("reward2_value", reward2_value);
}

void DailyRewardData::InitDictionary() {
  dailyReward.clear();
  // Filled by position as type1, num1, type2, num2; all are 32-bit integers, so a wrong order
  // would compile unnoticed.
  for (const auto& [rowId, row] : dataMap)
    dailyReward.Add(rowId, DailyRewardType{row.reward1_type, row.reward1_value, row.reward2_type, row.reward2_value});
}

}  // namespace bubble
