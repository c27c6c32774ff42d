/*
 * Creates rows of the obstacle tip table and fills each with three texts: two text keys and an
 * icon path.
 */
#include "core/tables/ObstacleTipData.h"

namespace bubble {

ObstacleTipData::ObstacleTipData() : ExcelData(kFileName) {}

std::unique_ptr<ObstacleTipData> ObstacleTipData::GetAloneData() const {
  return std::make_unique<ObstacleTipData>();
}

void ObstacleTipData::ReadColumns(const ExcelRow& row) {
  row.Text("TipKey", TipKey);
  row.Text("TitleKey", TitleKey);
  row.Text("IconPath", IconPath);
}

}  // namespace bubble
