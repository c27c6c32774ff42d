/*
 * Decides which repeating offer is current from the table, the stored id and the game clock.
 * CheckActivity keeps the stored offer while its window is open, and otherwise clears it and lets
 * GetNewActivity walk the table. Both rely on CheckRemainTime, which places the clock inside the
 * row's cycle. GetNewActivity stores a missing start before it asks for the time left, because the
 * cycle is counted from that start.
 */
#include "events/timed_offers/ActivityHelper.h"

#include <optional>
#include <string>

#include "core/common/TimeHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/ActivityData.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "events/StoredTime.h"
#include "services/sdk/WagmoorHelper.h"

namespace bubble {
namespace {

constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kHoursPerDay = 24;
constexpr int kDayUnit = 1;  // Duration_Type and CD_Type: 1 counts days, anything else hours
// Offers run from the level order above these: with the cash-reward feature shown, and without.
constexpr int kGateWithCash = 29;
constexpr int kGate = 4;

std::string StartKey(int id) { return PrefsHelper::NumberedKey(PrefsKeyDef::ACTIVITY_START_TIME_PREFIX, id); }

// Widened to 64 bits before multiplying, so long spans do not overflow int. A count of 2 gives 2 *
// 24 * 3600 = 172800 in days and 7200 in hours.
std::int64_t Seconds(int count, int unit) {
  return static_cast<std::int64_t>(count) * (unit == kDayUnit ? kHoursPerDay : 1) * kSecondsPerHour;
}

const ActivityData* Row(int id) { return ActivityData::Instance().dataMap.find(id); }

}  // namespace

int ActivityHelper::CheckActivity() {
  Prefs& prefs = Prefs::Instance();
  const int id = prefs.GetInt(PrefsKeyDef::CURRENT_ACTIVITY, 0);
  if (id > 0) {
    // The level gate is not asked again for a stored offer; it applies only when a new one is
    // picked.
    if (CheckRemainTime(id) >= 0) return id;
    prefs.SetInt(PrefsKeyDef::CURRENT_ACTIVITY, 0);
  }
  return GetNewActivity();
}

int ActivityHelper::GetNewActivity() {
  const int maxLevel = Prefs::Instance().GetInt(PrefsKeyDef::MAX_UNLOCKED_LEVEL_ID, 0);
  engine::Log::Info("maxLevel ", maxLevel);
  if (maxLevel <= (WagmoorHelper::CanShowWagmoor() ? kGateWithCash : kGate)) return kNoActivity;
  for (const auto& [id, row] : ActivityData::Instance().dataMap) {
    if (IsNewActivity(id)) {
      const std::optional<std::int64_t> start =
          StoredTime::FromDateText(row.Start_Time, "\"Data_Activity\" row " + std::to_string(id) + " Start_Time");
      // No start is stored for an unreadable date, so the row is tried again at the next pick.
      if (!start) continue;
      engine::SettingsStore::Shared().SetString(StartKey(id), StoredTime::Text(*start));
    }
    if (CheckRemainTime(id) > 0) {
      Prefs::Instance().SetInt(PrefsKeyDef::CURRENT_ACTIVITY, id);
      return id;
    }
  }
  return kNoActivity;
}

bool ActivityHelper::IsNewActivity(int id) { return !engine::SettingsStore::Shared().HasKey(StartKey(id)); }

std::int64_t ActivityHelper::CheckRemainTime(int activityId) {
  const ActivityData* row = Row(activityId);
  if (!row) return kNoActivity;
  const std::string key = StartKey(activityId);
  const std::optional<std::int64_t> start = StoredTime::Parse(Prefs::Instance().GetString(key, "0"), key);
  if (!start) return kNoActivity;
  const std::int64_t elapsed = TimeHelper::GetTimeNow() - *start;
  // A start still ahead of the clock would make the remainder below negative.
  if (elapsed < 0) return kNoActivity;
  std::int64_t duration = 0;
  const std::int64_t cycle = GetInterval(*row, duration);
  if (cycle <= 0 || duration < 0) {
    engine::Log::Error("\"Data_Activity\" row ", activityId, " has a window of ", duration, " s in a cycle of ", cycle,
                       " s; the offer never opens");
    return kNoActivity;
  }
  // With a 172800 s window and an 86400 s cool-down the cycle is 259200 s: 300000 s after the
  // start the phase is 40800 and 132000 s remain, while at 200000 s the offer is cooling down and
  // the answer is -1.
  const std::int64_t phase = elapsed % cycle;
  return phase < duration ? duration - phase : kNoActivity;
}

std::int64_t ActivityHelper::GetInterval(const ActivityData& data, std::int64_t& duration) {
  duration = Seconds(data.Duration, data.Duration_Type);
  const std::int64_t coolDown = Seconds(data.CD, data.CD_Type);
  // A negative cool-down could make the cycle shorter than the window; such a row has no cycle.
  if (coolDown < 0) return 0;
  return duration + coolDown;
}

}  // namespace bubble
