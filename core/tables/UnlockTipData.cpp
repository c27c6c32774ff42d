/*
 * Reads unlock preview rows; ReadColumns matches columns by name, so their order in the file is
 * free.
 */
#include "core/tables/UnlockTipData.h"

namespace bubble {

UnlockTipData::UnlockTipData() : ExcelData(kFileName) {}

std::unique_ptr<UnlockTipData> UnlockTipData::GetAloneData() const {
  return std::make_unique<UnlockTipData>();
}

void UnlockTipData::ReadColumns(const ExcelRow& row) {
  row.Text("Type", Type);
  row.Int("UnlockLevel", UnlockLevel);
}

}  // namespace bubble
