#pragma once
// Row and table of "Data_Challenge": the levels of the challenge event keyed by level id, with
// pass rate, difficulty and first launcher colours.

#include <cstdint>
#include <memory>
#include <string>

#include "core/common/OrderedMap.h"
#include "core/tables/ExcelData.h"
#include "core/tables/ExcelRow.h"
#include "core/tables/InitBubbleColor.h"

namespace bubble {

class ChallengeLevelData : public ExcelData<ChallengeLevelData> {
 public:
  static constexpr const char* kFileName = "Data_Challenge";

  std::int32_t Pass = 0;
  std::int32_t Hard = 0;
  std::int32_t Bubble1 = 0;
  std::int32_t Bubble2 = 0;

  /// Built by InitDictionary, keyed by row id; the data hub merges them into its level maps.
  OrderedMap<std::int32_t, std::int32_t> levelDifficulty{"Data_Challenge.levelDifficulty"};
  OrderedMap<std::int32_t, std::int32_t> levelPassRate{"Data_Challenge.levelPassRate"};
  OrderedMap<std::int32_t, InitBubbleColor> initBubbleColor{"Data_Challenge.initBubbleColor"};

  ChallengeLevelData();

  /// A new, empty row of this table.
  std::unique_ptr<ChallengeLevelData> GetAloneData() const override;
  /// Reads the columns of one row of the table file.
  void ReadColumns(const ExcelRow& row);
  /// Rebuilds the derived maps from the loaded rows, in file order; run right after loading.
  void InitDictionary();
};

}  // namespace bubble
