/*
 * Reads one leaderboard row at a time, column by column; Rate is the only column taken as a float,
 * and fields hold zero until ReadColumns runs.
 */
#include "core/tables/TournamentTopRankData.h"

namespace bubble {

TournamentTopRankData::TournamentTopRankData() : ExcelData(kFileName) {}

std::unique_ptr<TournamentTopRankData> TournamentTopRankData::GetAloneData() const {
  return std::make_unique<TournamentTopRankData>();
}

void TournamentTopRankData::ReadColumns(const ExcelRow& row) {
  row.Int("Ranking", Ranking);
  row.Int("Base_Value", Base_Value);
  row.Float("Rate", Rate);
  row.Int("CD", CD);
  row.Int("Lower", Lower);
  row.Int("Upper", Upper);
  row.Int("BaseTime", BaseTime);
}

}  // namespace bubble
