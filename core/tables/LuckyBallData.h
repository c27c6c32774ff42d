#pragma once
// Row and table of "Data_LuckyBall": weights of the number of matching power-ball numbers.

#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/ExcelData.h"
#include "core/tables/ExcelRow.h"

namespace bubble {

class LuckyBallData : public ExcelData<LuckyBallData> {
 public:
  static constexpr const char* kFileName = "Data_LuckyBall";
  /// The most matches a row may stand for; a row above it is refused when read (weight 0).
  static constexpr std::int32_t kMaxSameBall = 5;

  std::int32_t SameBall = 0;
  std::int32_t Rate = 0;

  LuckyBallData();

  /// A new, empty row of this table.
  std::unique_ptr<LuckyBallData> GetAloneData() const override;
  /// Reads the columns of one row of the table file; a `SameBall` outside 0..kMaxSameBall is
  /// logged and the row gets weight 0.
  void ReadColumns(const ExcelRow& row);
};

}  // namespace bubble
