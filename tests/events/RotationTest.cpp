// The rotation of the live events on an injected game clock: which event a refresh opens, how
// long a turn lasts, what a clock moved back or forward does, the lock, the stored start and the
// analytics label.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/GameData.h"
#include "engine/SettingsStore.h"
#include "events/ActivityBase.h"
#include "events/ActivityManager.h"
#include "events/item_collect/WinningStreakActivity.h"
#include "tests/events/EventClockFixture.h"

namespace bubble::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class Rotation : public EventClockFixture {
 protected:
  /// A start-up as the data hub runs it, then the map's refresh.
  void StartUp() {
    ActivityManager::InitParam();
    ActivityManager::InitActivity();
  }
  static int Stored() { return Prefs::Instance().GetInt(PrefsKeyDef::CURRENT_LIVE_ACTIVITY, -9); }
  static std::int64_t Remain(int id) { return ActivityManager::activities().at(static_cast<std::size_t>(id))->InitActivity(); }
};

// A fresh install starts with the boss challenge; then the events take their turns in order,
// each for its own days from the refresh that opened it, and only a refresh moves the turn on.
TEST_F(Rotation, AFreshInstallOpensTheBossFirstThenTheEventsTakeTurnsInOrder) {
  UnlockEvents();
  StartUp();
  EXPECT_EQ(ActivityManager::currentActivity, 3);
  EXPECT_EQ(Stored(), 3);
  EXPECT_EQ(ActivityManager::GetStartTime(), std::to_string(Now()));
  EXPECT_EQ(Remain(3), 3 * kDay);
  EXPECT_EQ(Remain(1), ActivityBase::kClosed) << "not the current event";

  struct Turn {
    int id;
    int days;
  };
  for (const Turn& turn : {Turn{0, 4}, Turn{1, 3}, Turn{2, 3}, Turn{3, 3}, Turn{0, 4}}) {
    SCOPED_TRACE(turn.id);
    const int previous = ActivityManager::currentActivity;
    const std::int64_t duration = ActivityManager::CurrentEvent()->GetDuration();
    Pass(duration - (Now() - ActivityManager::StartSeconds()));  // to the exact end of the turn
    ActivityManager::InitActivity();
    EXPECT_EQ(ActivityManager::currentActivity, previous) << "at its last second the turn reports 0 and stays";
    EXPECT_EQ(Remain(previous), 0);
    Pass(1);
    EXPECT_EQ(ActivityManager::CurrentEvent()->CheckRemainTime(), ActivityBase::kTurnOver);
    EXPECT_EQ(ActivityManager::currentActivity, previous) << "nothing moves on without a refresh";
    ActivityManager::InitActivity();
    EXPECT_EQ(ActivityManager::currentActivity, turn.id);
    EXPECT_EQ(Remain(turn.id), turn.days * kDay);
  }
}

// Set back before the turn's start, the clock does not end the turn (which would open the next
// event and reset its progress); set far forward, it ends it, and the next refresh opens only the
// next event, from that moment.
TEST_F(Rotation, AClockSetBackKeepsTheTurnAndOneSetForwardOpensOnlyTheNextEvent) {
  UnlockEvents();
  OpenRotationTurn(1);
  WinningStreakActivity::Instance().winningStreakLevel = 2;
  const std::int64_t start = Now();
  Pass(kDay);

  SetNow(start - 10 * kDay);
  ActivityManager::InitActivity();
  EXPECT_EQ(ActivityManager::currentActivity, 1);
  EXPECT_EQ(Remain(1), 3 * kDay) << "counted from its start again";
  EXPECT_EQ(WinningStreakActivity::Instance().winningStreakLevel, 2);

  SetNow(start + kDay + 1);
  EXPECT_EQ(Remain(1), 2 * kDay - 1) << "the clock back in order, the turn runs on";

  SetNow(start + 40 * kDay);
  ActivityManager::InitActivity();
  EXPECT_EQ(ActivityManager::currentActivity, 2);
  EXPECT_EQ(ActivityManager::StartSeconds(), start + 40 * kDay);
  EXPECT_EQ(Remain(2), 3 * kDay);
}

// A turn whose time ran out stops counting progress at once, before any refresh closes it.
TEST_F(Rotation, ATurnThatRanOutIsClosedAtOnce) {
  UnlockEvents();
  WinningStreakActivity& streak = WinningStreakActivity::Instance();
  OpenRotationTurn(1);
  streak.winningStreakLevel = 1;
  EXPECT_TRUE(streak.IsOpen());
  EXPECT_TRUE(streak.HasWinningBuff());
  Pass(3 * kDay);
  EXPECT_FALSE(streak.IsOpen()) << "0 seconds left";
  EXPECT_FALSE(streak.HasWinningBuff());
  EXPECT_FALSE(streak.WinningLevelUp(7));
  EXPECT_EQ(streak.winningStreakLevel, 1);
}

// Before the unlock nothing runs; with the rotation unlocked, an event whose own flag is still
// off answers closed and is neither opened nor closed.
TEST_F(Rotation, ALockedRotationOrEventChangesNothing) {
  StartUp();
  EXPECT_EQ(ActivityManager::currentActivity, ActivityManager::kNoActivity);
  EXPECT_FALSE(engine::SettingsStore::Shared().HasKey(PrefsKeyDef::CURRENT_LIVE_ACTIVITY));
  for (int id = 0; id < 4; ++id) EXPECT_EQ(Remain(id), ActivityBase::kClosed) << id;

  prefs.SetBool(PrefsKeyDef::CHALLENGE_ACTIVITY_UNLOCK, true);
  ActivityManager::InitActivity();
  EXPECT_EQ(ActivityManager::currentActivity, 3);
  EXPECT_EQ(Remain(3), ActivityBase::kClosed) << "\"boss_challenge_unlock\" is still off";
  EXPECT_THAT(log.Texts(engine::LogLevel::Info), ::testing::Contains("GoldenEggActivity.Instance.HasOpen False"));
}

// The stored start and turn are outside input: what does not read is logged and starts again.
TEST_F(Rotation, AStoredStartOrTurnThatDoesNotReadStartsTheRotationAgain) {
  UnlockEvents();
  StartUp();
  engine::SettingsStore::Shared().SetString(PrefsKeyDef::CURRENT_LIVE_ACTIVITY_START_TIME, "12x");
  EXPECT_EQ(ActivityManager::StartSeconds(), 0);
  ActivityManager::InitActivity();
  EXPECT_EQ(ActivityManager::currentActivity, 0) << "the turn read as over; the next one opens";
  EXPECT_EQ(ActivityManager::StartSeconds(), Now());

  prefs.SetInt(PrefsKeyDef::CURRENT_LIVE_ACTIVITY, 9);
  ActivityManager::InitActivity();
  EXPECT_EQ(ActivityManager::currentActivity, 0) << "a turn no event has starts the rotation again";
  const std::vector<std::string> errors = log.Texts(engine::LogLevel::Error);
  EXPECT_THAT(errors, Contains(HasSubstr("current_live_activity_start_time")));
  EXPECT_THAT(errors, Contains(HasSubstr("names no event")));

  // The debug panel ends the turn at once with the first day of the clock; a bad date stores nothing.
  ActivityManager::SetStartTime("1970,1,1");
  EXPECT_EQ(ActivityManager::GetStartTime(), "0");
  ActivityManager::SetStartTime("1970,1");
  EXPECT_EQ(ActivityManager::GetStartTime(), "0");
  ActivityManager::InitActivity();
  EXPECT_EQ(ActivityManager::currentActivity, 1);
}

TEST_F(Rotation, TheAnalyticsLabelFollowsTheCurrentTurn) {
  struct Case {
    int current;
    bool normal, map;
    const char* label;
  };
  for (const Case& c : {Case{-1, false, true, "-1"}, Case{0, true, false, "收集活动，"}, Case{1, false, false, "连胜活动，"},
                        Case{2, false, true, "每周挑战，"}, Case{2, true, false, "-1"}, Case{3, false, false, "Boss挑战，"},
                        Case{3, true, false, "-1"}, Case{7, false, true, "7"}}) {
    ActivityManager::currentActivity = c.current;
    EXPECT_EQ(ActivityManager::GetCurrentActivity(c.normal, c.map), c.label) << c.current;
  }
}

}  // namespace
}  // namespace bubble::test
