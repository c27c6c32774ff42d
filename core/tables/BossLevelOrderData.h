#pragma once
// Row and table of "Data_BossLevelOrder": the boss-event stages: the level ids of the six variants
// of each stage.

#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/ExcelData.h"
#include "core/tables/ExcelRow.h"

namespace bubble {

class BossLevelOrderData : public ExcelData<BossLevelOrderData> {
 public:
  static constexpr const char* kFileName = "Data_BossLevelOrder";

  std::int32_t one = 0;
  std::int32_t two = 0;
  std::int32_t three = 0;
  std::int32_t four = 0;
  std::int32_t five = 0;
  std::int32_t six = 0;

  BossLevelOrderData();

  /// A new, empty row of this table.
  std::unique_ptr<BossLevelOrderData> GetAloneData() const override;
  /// Reads the columns of one row of the table file.
  void ReadColumns(const ExcelRow& row);
};

}  // namespace bubble
