#pragma once
// Row and table of "Data_WMReward": the cash-reward levels: 1-based level number and the cash
// event to ask for.

#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/ExcelData.h"
#include "core/tables/ExcelRow.h"

namespace bubble {

class WagmoorRewardData : public ExcelData<WagmoorRewardData> {
 public:
  static constexpr const char* kFileName = "Data_WMReward";

  std::int32_t Level = 0;
  std::int32_t Money_ID = 0;

  WagmoorRewardData();

  /// A new, empty row of this table.
  std::unique_ptr<WagmoorRewardData> GetAloneData() const override;
  /// Reads the columns of one row of the table file.
  void ReadColumns(const ExcelRow& row);
};

}  // namespace bubble
