#pragma once
// Row and table of "Data_XmasExchange": the slots of the Christmas snow shop: item, sale mark,
// purchase limit and snow price.

#include <cstdint>
#include <memory>
#include <string>

#include "core/common/OrderedMap.h"
#include "core/tables/ChristmasStoreItemData.h"
#include "core/tables/ExcelData.h"
#include "core/tables/ExcelRow.h"

namespace bubble {

class ChristmasStoreData : public ExcelData<ChristmasStoreData> {
 public:
  static constexpr const char* kFileName = "Data_XmasExchange";

  std::int32_t item = 0;
  std::int32_t sale = 0;
  std::int32_t quantity = 0;
  std::int32_t snow = 0;

  /// Built by InitDictionary: row id -> a copy of the slot.
  OrderedMap<std::int32_t, ChristmasStoreItemData> storeItems{"Data_XmasExchange.storeItems"};

  ChristmasStoreData();

  /// A new, empty row of this table.
  std::unique_ptr<ChristmasStoreData> GetAloneData() const override;
  /// Reads the columns of one row of the table file.
  void ReadColumns(const ExcelRow& row);
  /// Rebuilds the derived maps from the loaded rows, in file order; run right after loading.
  void InitDictionary();
};

}  // namespace bubble
