#pragma once
// Row and table of "Data_Rank": rank steps of a player ranked above 200 in the simulated item-
// collect ranking.

#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/ExcelData.h"
#include "core/tables/ExcelRow.h"

namespace bubble {

class RankData : public ExcelData<RankData> {
 public:
  static constexpr const char* kFileName = "Data_Rank";

  std::int32_t Rank_Lower = 0;
  std::int32_t Rank_Upper = 0;
  std::int32_t Value = 0;
  std::int32_t Range = 0;

  RankData();

  /// A new, empty row of this table.
  std::unique_ptr<RankData> GetAloneData() const override;
  /// Reads the columns of one row of the table file.
  void ReadColumns(const ExcelRow& row);
};

}  // namespace bubble
