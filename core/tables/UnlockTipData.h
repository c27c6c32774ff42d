#pragma once
// Row and table of "Data_UnlockTip": the event unlocks previewed on the map, in ascending unlock
// order.

#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/ExcelData.h"
#include "core/tables/ExcelRow.h"

namespace bubble {

class UnlockTipData : public ExcelData<UnlockTipData> {
 public:
  static constexpr const char* kFileName = "Data_UnlockTip";

  std::string Type;
  std::int32_t UnlockLevel = 0;

  UnlockTipData();

  /// A new, empty row of this table.
  std::unique_ptr<UnlockTipData> GetAloneData() const override;
  /// Reads the columns of one row of the table file.
  void ReadColumns(const ExcelRow& row);
};

}  // namespace bubble
