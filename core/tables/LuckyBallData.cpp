#include "core/tables/LuckyBallData.h"

#include "engine/Log.h"

namespace bubble {

LuckyBallData::LuckyBallData() : ExcelData(kFileName) {}

std::unique_ptr<LuckyBallData> LuckyBallData::GetAloneData() const {
  return std::make_unique<LuckyBallData>();
}

void LuckyBallData::ReadColumns(const ExcelRow& row) {
  row.Int("SameBall", SameBall);
  row.Int("Rate", Rate);
  // A draw builds its matches from the player's five main numbers and the special: a row asking
  // for six main matches (or a negative count) cannot be drawn, so it is never picked.
  if (SameBall < 0 || SameBall > kMaxSameBall) {
    engine::Log::Error("Table ", kFileName, ": row ", id, " asks for ", SameBall, " matching numbers (0 to ",
                       kMaxSameBall, " can be drawn); the row is refused and never picked");
    SameBall = 0;
    Rate = 0;
  }
}

}  // namespace bubble
