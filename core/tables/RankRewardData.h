#pragma once
// Row and table of "Data_RankReward": end-of-event rewards by rank of the item-collect, boss and
// Christmas rankings.

#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/ExcelData.h"
#include "core/tables/ExcelRow.h"

namespace bubble {

class RankRewardData : public ExcelData<RankRewardData> {
 public:
  static constexpr const char* kFileName = "Data_RankReward";

  std::int32_t Rank = 0;
  std::int32_t Coins = 0;
  std::int32_t Bomb = 0;
  std::int32_t Beam = 0;

  RankRewardData();

  /// A new, empty row of this table.
  std::unique_ptr<RankRewardData> GetAloneData() const override;
  /// Reads the columns of one row of the table file.
  void ReadColumns(const ExcelRow& row);
};

}  // namespace bubble
