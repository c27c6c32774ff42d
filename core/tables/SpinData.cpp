/*
 * Creates rows of the event wheel table and fills each with its spin limits and weights; the
 * numbered weights skip 4, so a column's number is not its position.
 */
#include "core/tables/SpinData.h"

namespace bubble {

SpinData::SpinData() : ExcelData(kFileName) {}

std::unique_ptr<SpinData> SpinData::GetAloneData() const {
  return std::make_unique<SpinData>();
}

void SpinData::ReadColumns(const ExcelRow& row) {
  row.Int("Lower_Limit", Lower_Limit);
  row.Int("Upper_Limit", Upper_Limit);
  row.Int("Rate_1", Rate_1);
  row.Int("Rate_2", Rate_2);
  row.Int("Rate_3", Rate_3);
  row.Int("Rate_5", Rate_5);
  row.Int("Rate_6", Rate_6);
  row.Int("Rate_Up", Rate_Up);
}

}  // namespace bubble
