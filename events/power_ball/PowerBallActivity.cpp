/*
 * Runs the lottery's daily clock and opens the screen that fits the player's state.
 * CheckRemainTime turns the time since the saved start into an issue number and, when that number
 * rises, passes the new day to PowerBallController and marks a draw as due. HasOpen goes through
 * it, so merely asking whether the event is open can write prefs and start an issue. ScreenDue and
 * ShowScreen both follow the controller's state.
 */
#include "events/power_ball/PowerBallActivity.h"

#include <vector>

#include "core/common/TimeHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/common/GameData.h"
#include "events/power_ball/PowerBallChooseDialog.h"
#include "events/power_ball/PowerBallController.h"
#include "events/power_ball/PowerBallDialog.h"
#include "events/power_ball/PowerBallDrawDialog.h"
#include "events/power_ball/PowerBallPanel.h"
#include "services/sdk/WagmoorHelper.h"

namespace bubble {

void PowerBallActivity::InitParam() {
  timeStrKey = PrefsKeyDef::POWER_BALL_START_TIME;
  unlockKey = PrefsKeyDef::POWER_BALL_UNLOCK;
  durationDay = 1;
  intervalDay = 0;
}

void PowerBallActivity::Unlock() { Prefs::Instance().SetBool(unlockKey, true); }

bool PowerBallActivity::NeedReward() const {
  return Prefs::Instance().GetBool(PrefsKeyDef::POWER_BALL_NEED_REWARD, false);
}

bool PowerBallActivity::HasOpen() const { return !ActivityLocked() && CheckRemainTime() > 0; }

void PowerBallActivity::OnSetStartTime() {
  // Today's date from the clock's calendar fields, never from a date text whose order could
  // follow a locale.
  const engine::CalendarTime today = TimeHelper::GetDateTimeNow();
  SetStartTime(std::vector<int>{today.year, today.month, today.day});
  // Seeds the first issues; it does nothing when issues already exist, so setting the start again
  // keeps them.
  PowerBallController::Instance().InitIssuePowerBalls();
}

bool PowerBallActivity::ShowScreen(Screen screen, MapLayer* /*map*/) {
  switch (screen) {
    case Screen::Main:
      // The first look is the map's own pop-up, which reports its showing itself.
      if (PowerBallController::Instance().PeekStateIndex() == PowerBallController::kFirstLook) {
        // Called for its side effect: it stores that the first look has happened, so the next Main
        // request opens the panel.
        PowerBallController::Instance().GetStateIndex();
        return PowerBallDialog::Show() != nullptr;
      }
      return PowerBallPanel::ShowDialog();
    case Screen::Pick: return PowerBallChooseDialog::Show() != nullptr;
    case Screen::Draw:
      // A draw needs the SDK and the network for its prize; returning false here leaves the
      // waiting draw untouched.
      if (!WagmoorHelper::IsSDKReady() || !GameData::Instance().NetworkEnable()) return false;
      return PowerBallDrawDialog::Show() != nullptr;
    default: return false;
  }
}

bool PowerBallActivity::ScreenDue(Screen screen) const {
  const int state = PowerBallController::Instance().PeekStateIndex();
  switch (screen) {
    case Screen::Main: return state == PowerBallController::kFirstLook;
    case Screen::Pick: return state == PowerBallController::kPickAvailable;
    case Screen::Draw: return state == PowerBallController::kDrawWaiting;
    default: return false;
  }
}

bool PowerBallActivity::ActivityLocked() const {
  if (!WagmoorHelper::CanShowWagmoor()) return true;
  return NormalActivityBase::ActivityLocked();
}

// With a GetDuration of 86400 and 90000 seconds elapsed, the issue is 1 and 82800 seconds remain.
// A missing start, or one in the future, gives kLocked.
std::int64_t PowerBallActivity::CheckRemainTime() const {
  const std::optional<std::int64_t> start = StartSeconds();
  if (!start) return kLocked;
  const std::int64_t day = GetDuration();
  const std::int64_t elapsed = TimeHelper::GetTimeNow() - *start;
  if (elapsed < 0) return kLocked;
  const std::int64_t issue = elapsed / day;
  Prefs& prefs = Prefs::Instance();
  // The day count only rises, so a clock set back and forward again never restarts an issue.
  if (prefs.GetInt(PrefsKeyDef::POWER_BALL_DAY_COUNT, 0) < issue) {
    prefs.SetInt(PrefsKeyDef::POWER_BALL_DAY_COUNT, static_cast<int>(issue));
    // Read before the flag is set below: the controller must know whether an earlier draw is still
    // waiting, not that this new one is.
    const bool waiting = NeedReward();
    PowerBallController::Instance().UpdateNewDayData(static_cast<int>(issue), waiting);
    prefs.SetBool(PrefsKeyDef::POWER_BALL_NEED_REWARD, true);
  }
  return day - elapsed % day;
}

}  // namespace bubble
