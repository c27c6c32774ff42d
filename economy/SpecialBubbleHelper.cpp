/*
 * Adds to the two stored booster counts, bombs and beams, through one shared read, add and write.
 */
#include "economy/SpecialBubbleHelper.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"

namespace bubble {
namespace {

void AddToStock(const char* key, int addCount) {
  Prefs& prefs = Prefs::Instance();
  // The sum is made in 64 bits so that it cannot overflow before the clamp: 2147483647 plus 5
  // stores 2147483647.
  const std::int64_t sum = static_cast<std::int64_t>(prefs.GetInt(key, 0)) + addCount;
  prefs.SetInt(key, static_cast<int>(std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(),
                                                              std::numeric_limits<int>::max())));
}

}  // namespace

void SpecialBubbleHelper::AddBombCount(int addCount) { AddToStock(PrefsKeyDef::BOMB_COUNT, addCount); }
void SpecialBubbleHelper::AddBeamCount(int addCount) { AddToStock(PrefsKeyDef::BEAM_COUNT, addCount); }

}  // namespace bubble
