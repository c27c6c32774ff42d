#pragma once
// Row and table of "Data_XmasLevel": the levels of the Christmas event, one row per event position
// (id = order + 1, from 20001), with snow rewards and level tuning.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/common/OrderedMap.h"
#include "core/levels/LevelOrders.h"
#include "core/tables/ExcelData.h"
#include "core/tables/ExcelRow.h"
#include "core/tables/InitBubbleColor.h"

namespace bubble {

class ChristmasLevelData : public ExcelData<ChristmasLevelData> {
 public:
  static constexpr const char* kFileName = "Data_XmasLevel";
  /// First level order of the Christmas levels.
  static constexpr std::int32_t ChristmasLevelStartID = LevelOrders::kChristmasStart;

  std::int32_t level = 0;
  std::int32_t special = 0;
  std::int32_t teach = 0;
  std::int32_t first = 0;
  std::int32_t snow1 = 0;
  std::int32_t snow2 = 0;
  std::int32_t snow3 = 0;
  std::int32_t pass = 0;
  std::int32_t hard = 0;
  std::int32_t bubble1 = 0;
  std::int32_t bubble2 = 0;

  /// Built by InitDictionary, keyed by level order (row id - 1).
  OrderedMap<std::int32_t, std::int32_t> levelID{"Data_XmasLevel.levelID"};
  OrderedMap<std::int32_t, bool> specialLevel{"Data_XmasLevel.specialLevel"};
  OrderedMap<std::int32_t, std::array<std::int32_t, 3>> levelReward{"Data_XmasLevel.levelReward"};
  OrderedMap<std::int32_t, std::int32_t> levelFirstReward{"Data_XmasLevel.levelFirstReward"};
  /// Built by InitDictionary, keyed by row id; the data hub merges them into its level maps.
  OrderedMap<std::int32_t, std::int32_t> levelDifficulty{"Data_XmasLevel.levelDifficulty"};
  OrderedMap<std::int32_t, std::int32_t> levelPassRate{"Data_XmasLevel.levelPassRate"};
  OrderedMap<std::int32_t, InitBubbleColor> initBubbleColor{"Data_XmasLevel.initBubbleColor"};

  ChristmasLevelData();

  /// A new, empty row of this table.
  std::unique_ptr<ChristmasLevelData> GetAloneData() const override;
  /// Reads the columns of one row of the table file.
  void ReadColumns(const ExcelRow& row);
  /// Rebuilds the derived maps from the loaded rows, in file order; run right after loading.
  void InitDictionary();
};

}  // namespace bubble
