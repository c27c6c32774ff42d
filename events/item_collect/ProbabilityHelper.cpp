/*
 * Turns a spin request into a sector number. GetTargetNum first advances the stored spin count,
 * answers the first two spins without touching the table, and otherwise has ServingRow choose a
 * row and walks its weights. GetTotalNum supplies both the row's eligibility test and the bound of
 * the draw, so the two agree.
 */
#include "events/item_collect/ProbabilityHelper.h"

#include <algorithm>
#include <array>

#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/SpinData.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace bubble {

int ProbabilityHelper::GetTotalNum(const SpinData& data, int upLimit) {
  // The clamp matters once upLimit has dropped below zero: Rate_Up 4 with upLimit -10 adds 0, not
  // -6.
  return data.Rate_1 + data.Rate_2 + data.Rate_3 + data.Rate_5 + data.Rate_6 + std::max(0, upLimit + data.Rate_Up);
}

const SpinData* ProbabilityHelper::ServingRow(int counter, int upLimit) {
  for (const auto& [id, row] : SpinData::Instance().dataMap) {
    if (row.Upper_Limit >= 0 && row.Upper_Limit < counter) continue;
    if (GetTotalNum(row, upLimit) > 0) return &row;
    engine::Log::Error("Data_Spin row ", id, " serves spin ", counter, " but weighs nothing; it is refused");
  }
  return nullptr;
}

int ProbabilityHelper::GetTargetNum(int counter, int upLimit, int& rateNum) {
  Prefs& prefs = Prefs::Instance();
  const int spins = prefs.GetInt(PrefsKeyDef::ITEM_COLLECT_SPIN_COUNT, 0);
  prefs.SetInt(PrefsKeyDef::ITEM_COLLECT_SPIN_COUNT, spins + 1);
  if (spins == 0) {
    rateNum = kFirstSpinRate;
    return kFirstSpinSector;
  }
  if (spins == 1) {
    rateNum = kSecondSpinRate;
    return kSecondSpinSector;
  }
  rateNum = 1;
  const SpinData* row = ServingRow(counter, upLimit);
  if (!row) {
    engine::Log::Error("Data_Spin has no row to draw spin ", counter, " from; the wheel stops on sector ",
                       kFallbackSector);
    return kFallbackSector;
  }
  const int drawn = engine::Random::Shared().Range(0, GetTotalNum(*row, upLimit));
  const std::array<int, kSectors - 1> weights = {row->Rate_1, row->Rate_2, row->Rate_3, row->Rate_5, row->Rate_6};
  int sum = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    // With weights 10 and 20, a draw of 10 passes sector 1 (10 is not above 10) and lands on
    // sector 2 (30 is).
    sum += weights[i];
    if (sum > drawn) return static_cast<int>(i) + 1;
  }
  return kDoublingSector;
}

}  // namespace bubble
