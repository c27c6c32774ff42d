#include "events/christmas/ChristmasActivity.h"

#include "core/prefs/PrefsKeyDef.h"

namespace bubble {

void ChristmasActivity::InitParam() {
  timeStrKey = PrefsKeyDef::CHRISTMAS_START_TIME;
  unlockKey = PrefsKeyDef::CHRISTMAS_UNLOCK;
  durationDay = 14;
  intervalDay = 0;
}

void ChristmasActivity::OnSetStartTime() { SetStartTime(std::vector<int>{2019, 12, 18}); }

std::int64_t ChristmasActivity::CheckRemainTime() const {
  const std::optional<std::int64_t> start = StartSeconds();
  if (!start) return kLocked;
  const std::int64_t elapsed = TimeHelper::GetTimeNow() - *start;
  if (elapsed < 0) return kLocked;
  return GetDuration() - elapsed;
}

}  // namespace bubble
