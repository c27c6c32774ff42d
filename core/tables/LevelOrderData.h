#pragma once
// Row and table of "Data_Order": the level at each position of the map keyed by 1-based order:
// treasure coins, the level id of each A/B variant and the golden-egg hammer mark.

#include <cstdint>
#include <memory>
#include <string>

#include "core/common/OrderedMap.h"
#include "core/tables/ExcelData.h"
#include "core/tables/ExcelRow.h"

namespace bubble {

class LevelOrderData : public ExcelData<LevelOrderData> {
 public:
  static constexpr const char* kFileName = "Data_Order";

  std::int32_t Reward = 0;
  std::int32_t OrderA = 0;
  std::int32_t OrderB = 0;
  std::int32_t Hammer = 0;

  /// Built by InitDictionary, keyed by 1-based order.
  OrderedMap<std::int32_t, std::int32_t> levelGold{"Data_Order.levelGold"};
  OrderedMap<std::int32_t, std::int32_t> levelOrderA{"Data_Order.levelOrderA"};
  OrderedMap<std::int32_t, std::int32_t> levelOrderB{"Data_Order.levelOrderB"};

  LevelOrderData();

  /// A new, empty row of this table.
  std::unique_ptr<LevelOrderData> GetAloneData() const override;
  /// Reads the columns of one row of the table file.
  void ReadColumns(const ExcelRow& row);
  /// Rebuilds the derived maps from the loaded rows, in file order; run right after loading.
  void InitDictionary();
};

}  // namespace bubble
