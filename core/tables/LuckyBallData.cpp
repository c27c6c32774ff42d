#include "core/tables/LuckyBallData.h"

namespace bubble {

LuckyBallData::LuckyBallData() : ExcelData(kFileName) {}

std::unique_ptr<LuckyBallData> LuckyBallData::GetAloneData() const {
  return std::make_unique<LuckyBallData>();
}

void LuckyBallData::ReadColumns(const ExcelRow& row) {
  row.Int("SameBall", SameBall);
  row.Int("Rate", Rate);
}

}  // namespace bubble
