#pragma once
// Row and table of "Data_Bank": piggy-bank coins per star and per flying coin, keyed by 1-based
// level number.

#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/ExcelData.h"
#include "core/tables/ExcelRow.h"

namespace bubble {

class BankData : public ExcelData<BankData> {
 public:
  static constexpr const char* kFileName = "Data_Bank";

  std::int32_t star1 = 0;
  std::int32_t star2 = 0;
  std::int32_t star3 = 0;
  std::int32_t oneCoinGems = 0;

  BankData();

  /// A new, empty row of this table.
  std::unique_ptr<BankData> GetAloneData() const override;
  /// Reads the columns of one row of the table file.
  void ReadColumns(const ExcelRow& row);
};

}  // namespace bubble
