// The events' unlock after a won level, through the board's win: the five flags, the rotation's
// first turn (the boss challenge on a fresh install) and the winning streak's first win.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "events/ActivityManager.h"
#include "events/item_collect/WinningStreakActivity.h"
#include "tests/fixtures/LiveEvents.h"
#include "tests/fixtures/PlayFlowFixture.h"

namespace bubble::test {
namespace {

class EventsUnlock : public PlayFlowFixture {
 protected:
  EventsUnlock() {
    ActivityManager::InitParam();  // the start-up's upgrade step of a fresh install
  }
  ~EventsUnlock() override { ResetLiveEvents(); }
  /// Plays the winning test level at `order` to its result.
  bool Win(int order) {
    view->ClearBubbles();  // the board of the last play
    if (order >= 10000) {
      hub().challengeLevelOrder[order + 1] = kWinLevel;
      PrefsHelper::Instance().SetCurrentLevelId(order);
      view->PlayLevel(order, false);
    } else {
      Play(order, kWinLevel);
    }
    if (!StepUntilAiming() || !ShootAt({0.f, 1.f})) return false;
    return PlayUntilLayer();
  }
  static bool Unlocked() { return Prefs::Instance().GetBool(PrefsKeyDef::CHALLENGE_ACTIVITY_UNLOCK, false); }
};

TEST_F(EventsUnlock, AWinBelowTheRuleOrOfAChallengeLevelUnlocksNothing) {
  hooks().cashFeatureShown = [] { return false; };
  ASSERT_TRUE(Win(3));
  ASSERT_TRUE(Win(10004));
  EXPECT_FALSE(Unlocked());
  EXPECT_EQ(ActivityManager::currentActivity, ActivityManager::kNoActivity);
}

// The unlocking win opens the boss challenge first; the streak, not running, does not count it.
TEST_F(EventsUnlock, TheUnlockingWinOpensTheBossChallengeFirst) {
  hooks().cashFeatureShown = [] { return true; };
  ASSERT_TRUE(Win(29));
  for (const char* key : {PrefsKeyDef::CHALLENGE_ACTIVITY_UNLOCK, PrefsKeyDef::WINNING_STREAK_UNLOCK,
                          PrefsKeyDef::BOSS_CHALLENGE_UNLOCK, PrefsKeyDef::ITEM_COLLECT_UNLOCK})
    EXPECT_TRUE(Prefs::Instance().GetBool(key, false)) << key;
  EXPECT_FALSE(Prefs::Instance().GetBool(PrefsKeyDef::CHRISTMAS_UNLOCK, false)) << "the Christmas event's own rule keeps it";
  EXPECT_EQ(ActivityManager::currentActivity, 3);
  EXPECT_EQ(WinningStreakActivity::Instance().winningStreakLevel, 0);
}

// While its turn runs, the board's first win of a level raises the streak; a level with a stored
// score (the win screen stores it) was won before.
TEST_F(EventsUnlock, TheBoardsFirstWinOfALevelRaisesTheStreak) {
  GiveWinningStreak(0);
  ASSERT_TRUE(Win(6));
  EXPECT_EQ(WinningStreakActivity::Instance().winningStreakLevel, 1);
  PrefsHelper::Instance().SetLevelScore(6, 500);
  ASSERT_TRUE(Win(6));
  EXPECT_EQ(WinningStreakActivity::Instance().winningStreakLevel, 1);
}

}  // namespace
}  // namespace bubble::test
