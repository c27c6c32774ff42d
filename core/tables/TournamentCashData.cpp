/*
 * Reads the cash prize rows, one country text and ten fractional amounts each, and lists them in
 * file order once loading is done.
 */
#include "core/tables/TournamentCashData.h"

namespace bubble {

TournamentCashData::TournamentCashData() : ExcelData(kFileName) {}

std::unique_ptr<TournamentCashData> TournamentCashData::GetAloneData() const {
  return std::make_unique<TournamentCashData>();
}

void TournamentCashData::ReadColumns(const ExcelRow& row) {
  row.Text("country", country);
  row.Float("one", one);
  row.Float("two", two);
  row.Float("three", three);
  row.Float("four", four);
  row.Float("five", five);
  row.Float("six", six);
  row.Float("luckball1", luckball1);
  row.Float("luckball2", luckball2);
  row.Float("luckball3", luckball3);
  row.Float("luckball4", luckball4);
}

void TournamentCashData::InitList() {
  cashDatas.clear();
  // The list holds copies, so a later change to dataMap shows only after InitList runs again.
  for (const auto& [rowId, row] : dataMap) cashDatas.push_back(row);
}

}  // namespace bubble
