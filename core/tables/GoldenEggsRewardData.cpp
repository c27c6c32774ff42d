/*
 * Reads the golden-egg prizes, then sorts copies of the rows into one list per group.
 */
#include "core/tables/GoldenEggsRewardData.h"

#include "engine/Log.h"

namespace bubble {

GoldenEggsRewardData::GoldenEggsRewardData() : ExcelData(kFileName) {}

std::unique_ptr<GoldenEggsRewardData> GoldenEggsRewardData::GetAloneData() const {
  return std::make_unique<GoldenEggsRewardData>();
}

void GoldenEggsRewardData::ReadColumns(const ExcelRow& row) {
  row.Int("Group", Group);
  row.Int("Reward_Type", Reward_Type);
  row.Float("Reward_Value", Reward_Value);
  row.Int("Rate", Rate);
}

void GoldenEggsRewardData::InitList() {
  // The array has a fixed size, so its lists are emptied one by one; push_back would otherwise
  // double the prizes on a second run.
  for (auto& list : typeData) list.clear();
  for (const auto& [rowId, row] : dataMap) {
    if (row.Group < 1 || row.Group > static_cast<std::int32_t>(kGroupCount)) {
      engine::Log::Error("Table ", fileName, ": row ", rowId, " has group ", row.Group, " outside 1..", kGroupCount,
                         "; it is left out");
      continue;
    }
    // Group 1 goes to list 0 and group 3 to list 2; the check above matters because group 0 would
    // become a huge unsigned index.
    typeData[static_cast<std::size_t>(row.Group - 1)].push_back(row);
  }
}

}  // namespace bubble
