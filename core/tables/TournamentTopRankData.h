#pragma once
// Row and table of "Data_TournamentTopRank": the sampled virtual leaderboard of league group 1,
// one row per shown position.

#include <cstdint>
#include <memory>
#include <string>

#include "core/tables/ExcelData.h"
#include "core/tables/ExcelRow.h"

namespace bubble {

class TournamentTopRankData : public ExcelData<TournamentTopRankData> {
 public:
  static constexpr const char* kFileName = "Data_TournamentTopRank";

  std::int32_t Ranking = 0;
  std::int32_t Base_Value = 0;
  float Rate = 0.f;
  std::int32_t CD = 0;
  std::int32_t Lower = 0;
  std::int32_t Upper = 0;
  std::int32_t BaseTime = 0;

  TournamentTopRankData();

  /// A new, empty row of this table.
  std::unique_ptr<TournamentTopRankData> GetAloneData() const override;
  /// Reads the columns of one row of the table file.
  void ReadColumns(const ExcelRow& row);
};

}  // namespace bubble
