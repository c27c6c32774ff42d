/*
 * Supplies the table name, an empty row and a reader for four integer columns, which go into
 * fields of the same names.
 */
#include "core/tables/BankData.h"

namespace bubble {

BankData::BankData() : ExcelData(kFileName) {}

std::unique_ptr<BankData> BankData::GetAloneData() const {
  return std::make_unique<BankData>();
}

void BankData::ReadColumns(const ExcelRow& row) {
  row.Int("star1", star1);
  row.Int("star2", star2);
  row.Int("star3", star3);
  row.Int("oneCoinGems", oneCoinGems);
}

}  // namespace bubble
