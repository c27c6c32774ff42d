/*
 * Reads the level table's rows and indexes some of their columns by level id. InitDictionary works
 * from the rows already loaded, so it has to follow loading.
 */
#include "core/tables/LevelData.h"

namespace bubble {

LevelData::LevelData() : ExcelData(kFileName) {}

std::unique_ptr<LevelData> LevelData::GetAloneData() const {
  return std::make_unique<LevelData>();
}

void LevelData::ReadColumns(const ExcelRow& row) {
  row.Int("Pass", Pass);
  row.Int("Hard", Hard);
  row.Int("Bubble1", Bubble1);
  row.Int("Bubble2", Bubble2);
  row.Int("Victory", Victory);
  row.Int("Failure", Failure);
  row.Int("Pay_Type1", Pay_Type1);
  row.Int("Pay_Type2", Pay_Type2);
  row.Int("Teach", Teach);
}

void LevelData::InitDictionary() {
  // Emptied first so that a rebuild keeps no level that has left the table. The columns without a
  // map here are reached through the rows themselves.
  levelPassRate.clear();
  levelDifficulty.clear();
  initBubbleColor.clear();
  for (const auto& [rowId, row] : dataMap) {
    levelPassRate.Add(rowId, row.Pass);
    levelDifficulty.Add(rowId, row.Hard);
    initBubbleColor.Add(rowId, InitBubbleColor{row.Bubble1, row.Bubble2});
  }
}

}  // namespace bubble
