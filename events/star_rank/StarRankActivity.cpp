/*
 * Runs the league's clock and decides which of its screens are due. Times are derived from the
 * stored start, so they survive a restart, while the notice flags live in memory. A refresh while
 * time is left goes through OnActivityOpen, which may change the group and marks the final reward
 * as owed; OnActivityClose ends the league, and ScreenDue and ShowScreen turn the results into
 * dialogs.
 */
#include "events/star_rank/StarRankActivity.h"

#include "core/common/TimeHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/Log.h"
#include "events/StarRankListController.h"
#include "events/star_rank/StarRankDialog.h"
#include "events/star_rank/StarRankFinalDialog.h"
#include "events/star_rank/StarRankUnlockDialog.h"
#include "events/star_rank/UpdateGroupDialog.h"
#include "services/sdk/WagmoorHelper.h"

namespace bubble {

void StarRankActivity::InitParam() {
  timeStrKey = PrefsKeyDef::STAR_RANK_START_TIME;
  unlockKey = PrefsKeyDef::STAR_RANK_UNLOCK;
  durationDay = kLeagueDays;
  intervalDay = 1;
}

// The cash feature is tested first, so hiding it locks the league whatever unlock state is stored.
bool StarRankActivity::ActivityLocked() const {
  if (!WagmoorHelper::CanShowWagmoor()) return true;
  return NormalActivityBase::ActivityLocked();
}

void StarRankActivity::OnSetStartTime() {
  // Fresh standings and the announcement belong to this path alone; calling SetStartTime directly
  // stores a start without either.
  StarRankListController::Instance().InitData();
  firstShow = true;
  SetStartTime();
}

void StarRankActivity::SetStartTime(const std::optional<std::vector<int>>& date) {
  NormalActivityBase::SetStartTime(date);
  Prefs::Instance().SetString(PrefsKeyDef::STAR_RANK_START_DATE, TimeHelper::GetTimeNowStatistics());
}

std::int64_t StarRankActivity::CheckRemainTime() const {
  const std::optional<std::int64_t> start = StartSeconds();
  if (!start) {
    // Never started: the league reads as long over, as a start of "0" would.
    return GetDuration() - TimeHelper::GetTimeNow();
  }
  // Two days and one hour after the start, passed is 176400, which leaves two days and 23 hours of
  // the five.
  const std::int64_t passed = TimeHelper::GetTimeNow() - *start;
  if (passed < 0) return kLocked;
  return GetDuration() - passed;
}

std::int64_t StarRankActivity::TodayRemainTime() const {
  const std::optional<std::int64_t> start = StartSeconds();
  // Leaving here for a clock before the start also keeps the remainder below from being taken of a
  // negative number.
  if (!start || CheckRemainTime() <= 0) return 0;
  const std::int64_t passed = TimeHelper::GetTimeNow() - *start;
  // With 176400 seconds passed the remainder is 3600, so 82800 are left. Exactly on a day boundary
  // the result is a full day, not 0.
  return kSecondsPerDay - passed % kSecondsPerDay;
}

void StarRankActivity::OnActivityOpen() {
  // InitActivity runs this only while time is left, after CheckRemainTime: the day's test.
  if (const std::optional<std::int64_t> start = StartSeconds()) CheckTodayRemainTime(TimeHelper::GetTimeNow() - *start);
  Prefs& prefs = Prefs::Instance();
  // Marked while the league still runs, so the final screen can become due even if the app is
  // closed when the league ends. Testing first avoids a write on every refresh.
  if (!prefs.GetBool(PrefsKeyDef::STAR_RANK_NEED_REWARD, false)) prefs.SetBool(PrefsKeyDef::STAR_RANK_NEED_REWARD, true);
}

void StarRankActivity::CheckTodayRemainTime(std::int64_t passed) {
  if (passed < 0) return;
  const std::int64_t day = passed / kSecondsPerDay;
  dayCount = Prefs::Instance().GetInt(PrefsKeyDef::STAR_RANK_DAY_COUNT, 0);
  // The stored day is compared, not the one in memory, so a restart does not repeat a change. With
  // 0 stored and 200000 seconds passed, day is 2: the count jumps to 2 and UpdateGroup runs once.
  // A clock moved back gives a smaller day and changes nothing.
  if (dayCount < day) {
    dayCount = static_cast<int>(day);
    Prefs::Instance().SetInt(PrefsKeyDef::STAR_RANK_DAY_COUNT, dayCount);
    StarRankListController::Instance().UpdateGroup();
    needShowUpdateGroupDialog = true;
  }
  todayRemainTime = kSecondsPerDay - passed % kSecondsPerDay;
}

void StarRankActivity::OnActivityClose() {
  // A clock before the start is not an end: the league waits for it.
  if (CheckRemainTime() == kLocked) return;
  Prefs::Instance().SetBool(PrefsKeyDef::STAR_RANK_UNLOCK, false);
  Prefs::Instance().SetString(PrefsKeyDef::STAR_RANK_END_DATE, TimeHelper::GetTimeNowStatistics());
  engine::Log::Info("The star-rank league is over");
}

bool StarRankActivity::ScreenDue(Screen screen) const {
  switch (screen) {
    case Screen::Main: return HasOpen();
    case Screen::Announcement: return firstShow && HasOpen();
    case Screen::GroupChange: return needShowUpdateGroupDialog && HasOpen();
    case Screen::Final: {
      // Over: the five days have passed since a readable start (a clock set back is no end).
      const std::optional<std::int64_t> start = StartSeconds();
      return start && TimeHelper::GetTimeNow() - *start >= GetDuration() &&
             Prefs::Instance().GetBool(PrefsKeyDef::STAR_RANK_NEED_REWARD, false);
    }
    default: return false;
  }
}

bool StarRankActivity::ShowScreen(Screen screen, MapLayer* /*map*/) {
  // Tested again because a caller may have queued the screen earlier and the league may have ended
  // since.
  if (!ScreenDue(screen)) return false;
  switch (screen) {
    case Screen::Main: return StarRankDialog::Show() != nullptr;
    case Screen::Announcement:
      firstShow = false;
      return StarRankUnlockDialog::Show() != nullptr;
    case Screen::GroupChange:
      needShowUpdateGroupDialog = false;
      return UpdateGroupDialog::Show() != nullptr;
    case Screen::Final: return StarRankFinalDialog::Show() != nullptr;
    default: return false;
  }
}

int StarRankActivity::EntryBadge() const { return StarRankListController::Instance().rankUserData.rank; }

void StarRankActivity::OnAppStart() {
  firstShow = false;
  todayRemainTime = kSecondsPerDay;
  // The stored count is untouched; CheckTodayRemainTime loads it again at the next refresh.
  dayCount = 0;
  needShowUpdateGroupDialog = false;
}

}  // namespace bubble
