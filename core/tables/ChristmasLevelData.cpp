/*
 * Reads the Christmas level rows, then spreads them over seven maps with two different kinds of
 * key.
 */
#include "core/tables/ChristmasLevelData.h"

namespace bubble {

ChristmasLevelData::ChristmasLevelData() : ExcelData(kFileName) {}

std::unique_ptr<ChristmasLevelData> ChristmasLevelData::GetAloneData() const {
  return std::make_unique<ChristmasLevelData>();
}

void ChristmasLevelData::ReadColumns(const ExcelRow& row) {
  row.Int("level", level);
  row.Int("special", special);
  row.Int("teach", teach);
  row.Int("first", first);
  row.Int("snow1", snow1);
  row.Int("snow2", snow2);
  row.Int("snow3", snow3);
  row.Int("pass", pass);
  row.Int("hard", hard);
  row.Int("bubble1", bubble1);
  row.Int("bubble2", bubble2);
}

void ChristmasLevelData::InitDictionary() {
  levelID.clear();
  specialLevel.clear();
  levelReward.clear();
  levelFirstReward.clear();
  levelDifficulty.clear();
  levelPassRate.clear();
  initBubbleColor.clear();
  for (const auto& [rowId, row] : dataMap) {
    // Row id 20001 gives order 20000, the key of the next four maps.
    const std::int32_t order = rowId - 1;
    levelID.Add(order, row.level);
    // Just the value 1 marks a special level; 0 or 2 gives false.
    specialLevel.Add(order, row.special == 1);
    levelReward.Add(order, {row.snow1, row.snow2, row.snow3});
    levelFirstReward.Add(order, row.first);
    // These three keep the row id: the level stored at order 20000 above has its difficulty at
    // 20001, so a look-up by order would miss it or hit its neighbour.
    levelDifficulty.Add(rowId, row.hard);
    levelPassRate.Add(rowId, row.pass);
    initBubbleColor.Add(rowId, InitBubbleColor{row.bubble1, row.bubble2});
  }
}

}  // namespace bubble
