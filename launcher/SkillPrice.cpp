/*
 * Prices an upgrade from its full price and, while the hub names the discount activity, the
 * percentage in the activity table.
 */
#include "launcher/SkillPrice.h"

#include <algorithm>

#include "core/common/GameData.h"
#include "core/common/MathHelper.h"
#include "core/tables/ActivityData.h"
#include "engine/Log.h"

namespace bubble {

bool SkillPrice::DiscountRuns() { return GameData::Instance().currentActivityID == kDiscountActivity; }

int SkillPrice::DiscountPercent() {
  const ActivityData* row = ActivityData::Instance().dataMap.find(kDiscountActivity);
  if (!row) {
    engine::Log::Error("SkillPrice: no row ", kDiscountActivity, " in ", ActivityData::kFileName);
    return 0;
  }
  if (row->Value < 0 || row->Value > kFullPercent)
    engine::Log::Warning("SkillPrice: discount ", row->Value, "% read as ", std::clamp(row->Value, 0, kFullPercent), "%");
  return std::clamp(row->Value, 0, kFullPercent);
}

// Price 250 at 15 percent: 85 * 250 = 21250, divided by 100 gives 212, the fraction dropped.
int SkillPrice::Discounted(int price, int percent) {
  // 64 bits: a large price times the percentage would overflow an int.
  return static_cast<int>(static_cast<long long>(kFullPercent - percent) * price / kFullPercent);
}

int SkillPrice::FullPrice(int type, int grade) { return MathHelper::GetSkillPrice(type, grade); }

int SkillPrice::Price(int type, int grade) {
  const int full = FullPrice(type, grade);
  // A negative price passes through unchanged; discounted by 50 percent, -1 would become 0 and
  // look like a free upgrade.
  if (full < 0 || !DiscountRuns()) return full;
  return Discounted(full, DiscountPercent());
}

}  // namespace bubble
