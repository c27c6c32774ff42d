/*
 * Reads the rows of the level order table and splits coins and the two level variants into
 * separate maps, which InitDictionary fills after loading.
 */
#include "core/tables/LevelOrderData.h"

namespace bubble {

LevelOrderData::LevelOrderData() : ExcelData(kFileName) {}

std::unique_ptr<LevelOrderData> LevelOrderData::GetAloneData() const {
  return std::make_unique<LevelOrderData>();
}

void LevelOrderData::ReadColumns(const ExcelRow& row) {
  row.Int("Reward", Reward);
  row.Int("OrderA", OrderA);
  row.Int("OrderB", OrderB);
  row.Int("Hammer", Hammer);
}

void LevelOrderData::InitDictionary() {
  levelGold.clear();
  levelOrderA.clear();
  levelOrderB.clear();
  // Hammer gets no map, so it is read from the row.
  for (const auto& [rowId, row] : dataMap) {
    levelGold.Add(rowId, row.Reward);
    levelOrderA.Add(rowId, row.OrderA);
    levelOrderB.Add(rowId, row.OrderB);
  }
}

}  // namespace bubble
