#pragma once
// Row and table of "Data_TournamentReward": league rewards by group and rank: coins, boosters and
// the cash event.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/common/OrderedMap.h"
#include "core/tables/ExcelData.h"
#include "core/tables/ExcelRow.h"

namespace bubble {

class TournamentRewardData : public ExcelData<TournamentRewardData> {
 public:
  static constexpr const char* kFileName = "Data_TournamentReward";

  std::int32_t Group = 0;
  std::int32_t Rank = 0;
  std::int32_t Coins = 0;
  std::int32_t Bomb = 0;
  std::int32_t Beam = 0;
  std::int32_t DollarID = 0;

  /// Built by InitGroup: group -> its rows in file order.
  OrderedMap<std::int32_t, std::vector<TournamentRewardData>> rewardGroupDatas{"Data_TournamentReward.rewardGroupDatas"};

  TournamentRewardData();

  /// A new, empty row of this table.
  std::unique_ptr<TournamentRewardData> GetAloneData() const override;
  /// Reads the columns of one row of the table file.
  void ReadColumns(const ExcelRow& row);
  /// Rebuilds the derived maps from the loaded rows, in file order; run right after loading.
  void InitGroup();
};

}  // namespace bubble
