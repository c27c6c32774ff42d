#include "events/ItemCollectActivity.h"

#include "board/Bubble.h"
#include "core/prefs/PrefsKeyDef.h"

namespace bubble {
namespace {

constexpr int kActivityId = 0;
constexpr int kDays = 4;

}  // namespace

ItemCollectActivity::ItemCollectActivity() : ActivityBase({PrefsKeyDef::ITEM_COLLECT_UNLOCK, kActivityId, kDays, 0}) {}

ItemCollectActivity& ItemCollectActivity::Instance() {
  static ItemCollectActivity instance;
  return instance;
}

// interim: the critter's flight to the top bar and the event's list come with the events
// subsystem; a collected critter is counted and taken off its bubble.
void ItemCollectActivity::Collect(Bubble* bubble) {
  if (!bubble || !bubble->scorpionFlag) return;
  bubble->scorpionFlag = false;
  ++levelCollectCount;
}

}  // namespace bubble
