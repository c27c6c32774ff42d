#pragma once
// Row and table of "Data_TournamentRank": star ceilings of the simulated players of league groups
// 2 to 5, by rank.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/common/OrderedMap.h"
#include "core/tables/ExcelData.h"
#include "core/tables/ExcelRow.h"

namespace bubble {

class TournamentRankData : public ExcelData<TournamentRankData> {
 public:
  static constexpr const char* kFileName = "Data_TournamentRank";

  std::int32_t Group = 0;
  std::int32_t Ranking = 0;
  std::int32_t Limit = 0;

  /// Built by InitGroup: group -> its rows in file order.
  OrderedMap<std::int32_t, std::vector<TournamentRankData>> rankGroupDatas{"Data_TournamentRank.rankGroupDatas"};

  TournamentRankData();

  /// A new, empty row of this table.
  std::unique_ptr<TournamentRankData> GetAloneData() const override;
  /// Reads the columns of one row of the table file.
  void ReadColumns(const ExcelRow& row);
  /// Rebuilds the derived maps from the loaded rows, in file order; run right after loading.
  void InitGroup();
};

}  // namespace bubble
