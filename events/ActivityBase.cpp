#include "events/ActivityBase.h"

#include <algorithm>
#include <utility>

#include "core/common/TimeHelper.h"
#include "core/prefs/Prefs.h"
#include "events/ActivityManager.h"

namespace bubble {

ActivityBase::ActivityBase(Settings settings)
    : unlockKey(std::move(settings.unlockKey)),
      activityId(settings.activityId),
      durationDay(settings.durationDay),
      intervalDay(settings.intervalDay) {}

ActivityBase::~ActivityBase() { LevelEvents::Unregister(this); }

bool ActivityBase::ActivityLocked() const { return !Prefs::Instance().GetBool(unlockKey, false); }

std::int64_t ActivityBase::CheckRemainTime() const {
  if (activityId != ActivityManager::currentActivity) return kClosed;
  const std::int64_t duration = GetDuration();
  const std::int64_t interval = GetInterval();
  // A clock set back before the turn's start does not end the turn (which would open the next
  // event and reset its progress): the turn counts from its start again.
  const std::int64_t elapsed = std::max<std::int64_t>(0, TimeHelper::GetTimeNow() - ActivityManager::StartSeconds());
  if (elapsed > duration + interval) return kTurnOver;
  if (elapsed > duration && elapsed < duration + interval) return kClosed;
  return duration - elapsed;
}

std::int64_t ActivityBase::InitActivity() {
  if (ActivityLocked()) return kClosed;
  const std::int64_t remain = CheckRemainTime();
  mOpen = remain > 0;
  if (mOpen) OnActivityOpen();
  else OnActivityClose();
  return remain;
}

bool ActivityBase::IsOpen() const { return mOpen && !ActivityLocked() && CheckRemainTime() > 0; }

void ActivityBase::RegisterForLevels() { LevelEvents::Register(this); }

}  // namespace bubble
