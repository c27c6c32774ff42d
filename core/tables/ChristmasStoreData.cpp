/*
 * Reads the snow shop slots and copies them from dataMap into storeItems under the same row ids.
 */
#include "core/tables/ChristmasStoreData.h"

namespace bubble {

ChristmasStoreData::ChristmasStoreData() : ExcelData(kFileName) {}

std::unique_ptr<ChristmasStoreData> ChristmasStoreData::GetAloneData() const {
  return std::make_unique<ChristmasStoreData>();
}

void ChristmasStoreData::ReadColumns(const ExcelRow& row) {
  row.Int("item", item);
  row.Int("sale", sale);
  row.Int("quantity", quantity);
  row.Int("snow", snow);
}

void ChristmasStoreData::InitDictionary() {
  storeItems.clear();
  // The braces fill ChristmasStoreItemData by position; its four fields share one type, so swapped
  // values would still compile.
  for (const auto& [rowId, row] : dataMap)
    storeItems.Add(rowId, ChristmasStoreItemData{row.item, row.sale, row.quantity, row.snow});
}

}  // namespace bubble
