#pragma once
// Row and table of "Data_BossRank": the simulated players of the boss ranking, one row per shown
// position.

#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/ExcelData.h"
#include "core/tables/ExcelRow.h"

namespace bubble {

class BossRankData : public ExcelData<BossRankData> {
 public:
  static constexpr const char* kFileName = "Data_BossRank";

  std::int32_t Ranking = 0;
  std::int32_t Base_Value = 0;
  float Rate = 0.f;
  std::int32_t CD = 0;
  std::int32_t Lower = 0;
  std::int32_t Upper = 0;
  std::int32_t BaseTime = 0;

  BossRankData();

  /// A new, empty row of this table.
  std::unique_ptr<BossRankData> GetAloneData() const override;
  /// Reads the columns of one row of the table file.
  void ReadColumns(const ExcelRow& row);
};

}  // namespace bubble
