#pragma once
// Row and table of "Data_Level": per-level tuning keyed by level id: pass rate, difficulty, first
// launcher colours, move adjustments and tutorial.

#include <cstdint>
#include <memory>
#include <string>

#include "core/common/OrderedMap.h"
#include "core/tables/ExcelData.h"
#include "core/tables/ExcelRow.h"
#include "core/tables/InitBubbleColor.h"

namespace bubble {

class LevelData : public ExcelData<LevelData> {
 public:
  static constexpr const char* kFileName = "Data_Level";

  std::int32_t Pass = 0;
  std::int32_t Hard = 0;
  std::int32_t Bubble1 = 0;
  std::int32_t Bubble2 = 0;
  std::int32_t Victory = 0;
  std::int32_t Failure = 0;
  std::int32_t Pay_Type1 = 0;
  std::int32_t Pay_Type2 = 0;
  std::int32_t Teach = 0;

  /// Built by InitDictionary, keyed by level id.
  OrderedMap<std::int32_t, std::int32_t> levelPassRate{"Data_Level.levelPassRate"};
  OrderedMap<std::int32_t, std::int32_t> levelDifficulty{"Data_Level.levelDifficulty"};
  OrderedMap<std::int32_t, InitBubbleColor> initBubbleColor{"Data_Level.initBubbleColor"};

  LevelData();

  /// A new, empty row of this table.
  std::unique_ptr<LevelData> GetAloneData() const override;
  /// Reads the columns of one row of the table file.
  void ReadColumns(const ExcelRow& row);
  /// Rebuilds the derived maps from the loaded rows, in file order; run right after loading.
  void InitDictionary();
};

}  // namespace bubble
