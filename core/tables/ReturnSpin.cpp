/*
 * Creates rows of the returning-player wheel table and fills each with a coin amount and its
 * weight.
 */
#include "core/tables/ReturnSpin.h"

namespace bubble {

ReturnSpin::ReturnSpin() : ExcelData(kFileName) {}

std::unique_ptr<ReturnSpin> ReturnSpin::GetAloneData() const {
  return std::make_unique<ReturnSpin>();
}

void ReturnSpin::ReadColumns(const ExcelRow& row) {
  row.Int("Coins", Coins);
  row.Int("Rate", Rate);
}

}  // namespace bubble
