#pragma once
// Row and table of "Data_RankList": the simulated players of the item-collect and Christmas
// rankings, one row per player.

#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/ExcelData.h"
#include "core/tables/ExcelRow.h"

namespace bubble {

class RankListData : public ExcelData<RankListData> {
 public:
  static constexpr const char* kFileName = "Data_RankList";

  std::int32_t Ranking = 0;
  std::int32_t Base_Value = 0;
  float Rate = 0.f;
  std::int32_t CD = 0;
  std::int32_t Lower = 0;
  std::int32_t Upper = 0;

  RankListData();

  /// A new, empty row of this table.
  std::unique_ptr<RankListData> GetAloneData() const override;
  /// Reads the columns of one row of the table file.
  void ReadColumns(const ExcelRow& row);
};

}  // namespace bubble
