/*
 * Ties the table file to its row type: GetAloneData makes an empty row, and ReadColumns reads one
 * text and six integer columns into fields of the same names.
 */
#include "core/tables/ActivityData.h"

namespace bubble {

ActivityData::ActivityData() : ExcelData(kFileName) {}

std::unique_ptr<ActivityData> ActivityData::GetAloneData() const {
  return std::make_unique<ActivityData>();
}

void ActivityData::ReadColumns(const ExcelRow& row) {
  row.Text("Start_Time", Start_Time);
  row.Int("Duration_Type", Duration_Type);
  row.Int("Duration", Duration);
  row.Int("CD_Type", CD_Type);
  row.Int("CD", CD);
  row.Int("Type", Type);
  row.Int("Value", Value);
}

}  // namespace bubble
