#pragma once
// Row and table of "Data_TournamentCash": cash prizes of the league and the power-ball lottery by
// country.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/common/OrderedMap.h"
#include "core/tables/ExcelData.h"
#include "core/tables/ExcelRow.h"

namespace bubble {

class TournamentCashData : public ExcelData<TournamentCashData> {
 public:
  static constexpr const char* kFileName = "Data_TournamentCash";

  std::string country;
  float one = 0.f;
  float two = 0.f;
  float three = 0.f;
  float four = 0.f;
  float five = 0.f;
  float six = 0.f;
  float luckball1 = 0.f;
  float luckball2 = 0.f;
  float luckball3 = 0.f;
  float luckball4 = 0.f;

  /// Built by InitList: every row in file order.
  std::vector<TournamentCashData> cashDatas;

  TournamentCashData();

  /// A new, empty row of this table.
  std::unique_ptr<TournamentCashData> GetAloneData() const override;
  /// Reads the columns of one row of the table file.
  void ReadColumns(const ExcelRow& row);
  /// Rebuilds the derived maps from the loaded rows, in file order; run right after loading.
  void InitList();
};

}  // namespace bubble
