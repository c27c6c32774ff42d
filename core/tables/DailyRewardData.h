#pragma once
// Row and table of "Data_Dailyreward": the rewards of the seven-day daily reward, one row per day.

#include <cstdint>
#include <memory>
#include <string>

#include "core/common/OrderedMap.h"
#include "core/tables/DailyRewardType.h"
#include "core/tables/ExcelData.h"
#include "core/tables/ExcelRow.h"

namespace bubble {

class DailyRewardData : public ExcelData<DailyRewardData> {
 public:
  static constexpr const char* kFileName = "Data_Dailyreward";

  std::int32_t reward1_type = 0;
  std::int32_t reward1_value = 0;
  std::int32_t reward2_type = 0;
  std::int32_t reward2_value = 0;

  /// Built by InitDictionary: day -> the day's two rewards.
  OrderedMap<std::int32_t, DailyRewardType> dailyReward{"Data_Dailyreward.dailyReward"};

  DailyRewardData();

  /// A new, empty row of this table.
  std::unique_ptr<DailyRewardData> GetAloneData() const override;
  /// Reads the columns of one row of the table file.
  void ReadColumns(const ExcelRow& row);
  /// Rebuilds the derived maps from the loaded rows, in file order; run right after loading.
  void InitDictionary();
};

}  // namespace bubble
