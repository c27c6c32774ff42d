#pragma once
// Row and table of "Data_GoldenEggsReward": the golden-egg prizes by group, with their weights.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "core/common/OrderedMap.h"
#include "core/tables/ExcelData.h"
#include "core/tables/ExcelRow.h"

namespace bubble {

class GoldenEggsRewardData : public ExcelData<GoldenEggsRewardData> {
 public:
  static constexpr const char* kFileName = "Data_GoldenEggsReward";

  std::int32_t Group = 0;
  std::int32_t Reward_Type = 0;
  float Reward_Value = 0.f;
  std::int32_t Rate = 0;

  /// Number of prize groups.
  static constexpr std::size_t kGroupCount = 3;
  /// Built by InitList: the rows of group g in list g - 1, in file order.
  std::array<std::vector<GoldenEggsRewardData>, kGroupCount> typeData;

  GoldenEggsRewardData();

  /// A new, empty row of this table.
  std::unique_ptr<GoldenEggsRewardData> GetAloneData() const override;
  /// Reads the columns of one row of the table file.
  void ReadColumns(const ExcelRow& row);
  /// Rebuilds the derived maps from the loaded rows, in file order; run right after loading.
  void InitList();
};

}  // namespace bubble
