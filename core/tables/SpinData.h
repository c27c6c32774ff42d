#pragma once
// Row and table of "Data_Spin": sector weights of the item-collect event wheel by spin number.

#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/ExcelData.h"
#include "core/tables/ExcelRow.h"

namespace bubble {

class SpinData : public ExcelData<SpinData> {
 public:
  static constexpr const char* kFileName = "Data_Spin";

  std::int32_t Lower_Limit = 0;
  std::int32_t Upper_Limit = 0;
  std::int32_t Rate_1 = 0;
  std::int32_t Rate_2 = 0;
  std::int32_t Rate_3 = 0;
  std::int32_t Rate_5 = 0;
  std::int32_t Rate_6 = 0;
  std::int32_t Rate_Up = 0;

  SpinData();

  /// A new, empty row of this table.
  std::unique_ptr<SpinData> GetAloneData() const override;
  /// Reads the columns of one row of the table file.
  void ReadColumns(const ExcelRow& row);
};

}  // namespace bubble
