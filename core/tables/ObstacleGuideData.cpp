/*
 * Creates rows of the obstacle guide table and fills each from its single integer column, the
 * guide line index.
 */
#include "core/tables/ObstacleGuideData.h"

namespace bubble {

ObstacleGuideData::ObstacleGuideData() : ExcelData(kFileName) {}

std::unique_ptr<ObstacleGuideData> ObstacleGuideData::GetAloneData() const {
  return std::make_unique<ObstacleGuideData>();
}

void ObstacleGuideData::ReadColumns(const ExcelRow& row) {
  row.Int("guideLineIndex", guideLineIndex);
}

}  // namespace bubble
