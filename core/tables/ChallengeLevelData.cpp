/*
 * Reads the tuning columns of a challenge level, then splits the rows in dataMap into three maps
 * that share the row id as key.
 */
#include "core/tables/ChallengeLevelData.h"

namespace bubble {

ChallengeLevelData::ChallengeLevelData() : ExcelData(kFileName) {}

std::unique_ptr<ChallengeLevelData> ChallengeLevelData::GetAloneData() const {
  return std::make_unique<ChallengeLevelData>();
}

void ChallengeLevelData::ReadColumns(const ExcelRow& row) {
  row.Int("Pass", Pass);
  row.Int("Hard", Hard);
  row.Int("Bubble1", Bubble1);
  row.Int("Bubble2", Bubble2);
}

void ChallengeLevelData::InitDictionary() {
  // Emptied first because Add rejects a key already held, so a second run would stop at the first
  // row.
  levelDifficulty.clear();
  levelPassRate.clear();
  initBubbleColor.clear();
  for (const auto& [rowId, row] : dataMap) {
    levelDifficulty.Add(rowId, row.Hard);
    levelPassRate.Add(rowId, row.Pass);
    initBubbleColor.Add(rowId, InitBubbleColor{row.Bubble1, row.Bubble2});
  }
}

}  // namespace bubble
