#pragma once
// Row and table of "Data_ReturnSpin": the coin slots of the returning-player wheel and their
// weights.

#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/ExcelData.h"
#include "core/tables/ExcelRow.h"

namespace bubble {

class ReturnSpin : public ExcelData<ReturnSpin> {
 public:
  static constexpr const char* kFileName = "Data_ReturnSpin";

  std::int32_t Coins = 0;
  std::int32_t Rate = 0;

  ReturnSpin();

  /// A new, empty row of this table.
  std::unique_ptr<ReturnSpin> GetAloneData() const override;
  /// Reads the columns of one row of the table file.
  void ReadColumns(const ExcelRow& row);
};

}  // namespace bubble
