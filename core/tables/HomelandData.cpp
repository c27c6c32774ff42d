/*
 * Reads the homeland rows and regroups them from one row per id into prices and times by component
 * and level.
 */
#include "core/tables/HomelandData.h"

namespace bubble {

HomelandData::HomelandData() : ExcelData(kFileName) {}

std::unique_ptr<HomelandData> HomelandData::GetAloneData() const {
  return std::make_unique<HomelandData>();
}

void HomelandData::ReadColumns(const ExcelRow& row) {
  row.Int("Type", Type);
  row.Int("Level", Level);
  row.Int("Donuts", Donuts);
  row.Int("Time", Time);
  row.Int("Teach", Teach);
}

void HomelandData::InitDictionary() {
  componentDatas.clear();
  for (const auto& [rowId, row] : dataMap) {
    // The first row of a Type creates its empty component; later rows with that Type add their
    // levels to it.
    componentDatas.TryAdd(row.Type, ComponentData{});
    ComponentData& component = componentDatas.at(row.Type);
    component.donuts.Set(row.Level, row.Donuts);
    component.time.Set(row.Level, row.Time);
  }
}

}  // namespace bubble
