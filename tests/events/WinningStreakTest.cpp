// The winning streak: first wins raise it while its turn runs, the buff's fire bubbles and stage,
// and what ends it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/LevelEvents.h"
#include "core/common/GameData.h"
#include "core/prefs/PrefsHelper.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "events/item_collect/WinningStreakActivity.h"
#include "tests/events/EventClockFixture.h"

namespace bubble::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Drives the one shared streak object through level wins, clock moves and activity starts, then
// reads back its level, its buff and the statistics it reported. The constructor unlocks the
// events and opens a turn before the test body runs, because wins count only while a turn runs.
// The Christmas flag lives in the shared GameData, so it is cleared both before and after a test
// and cannot leak into the next one.
class WinningStreak : public EventClockFixture {
 protected:
  WinningStreak() {
    UnlockEvents();
    OpenRotationTurn(1);
    GameData::Instance().christmasLevel = false;
  }
  ~WinningStreak() override { GameData::Instance().christmasLevel = false; }

  /// The board's win of a level never won before.
  static void FirstWin(int order) { LevelEvents::Win(order); }

  WinningStreakActivity& streak = WinningStreakActivity::Instance();
};

TEST_F(WinningStreak, FirstWinsRaiseTheBuffToFiveFireBubblesAndNoFurther) {
  EXPECT_FALSE(streak.HasWinningBuff());
  EXPECT_EQ(LevelEvents::FireBubblesAtStart(0), 0);
  struct Step {
    int fires, stage;
  };
  // The fourth win still raises winningStreakLevel to 4, but fires and stage stay at 5 and 2: the
  // cap lies on the buff, not on the count.
  const Step steps[] = {{2, 0}, {3, 1}, {5, 2}, {5, 2}};
  int order = 10;
  for (const Step& s : steps) {
    // Each pass wins a level with a new number, so it is a first win; the checks below then ask
    // about the next level, where the buff would apply.
    FirstWin(order++);
    SCOPED_TRACE(streak.winningStreakLevel);
    EXPECT_TRUE(streak.HasWinningBuff());
    EXPECT_EQ(LevelEvents::FireBubblesAtStart(order), s.fires);
    EXPECT_EQ(streak.BuffStage(), s.stage);
    EXPECT_EQ(LevelEvents::LossWarning(order), 1) << "a loss would cost the streak";
  }
  EXPECT_EQ(streak.winningStreakLevel, 4);
  EXPECT_THAT(Statistics("bubble_blessing_level"), Contains(HasSubstr("|bubble_blessing_level|4|")));

  engine::World world;
  std::vector<engine::GameObject*> marks = {world.CreateObject("A"), world.CreateObject("B"), world.CreateObject("C")};
  // The result is the stage, used as an index into the marks: at streak 4 it is 2, so only C stays
  // active.
  EXPECT_EQ(streak.InitWinningBuff(marks), 2);
  EXPECT_FALSE(marks[0]->activeSelf());
  EXPECT_FALSE(marks[1]->activeSelf());
  EXPECT_TRUE(marks[2]->activeSelf());
}

TEST_F(WinningStreak, OnlyTheFirstWinOfANormalLevelWhileTheTurnRunsCounts) {
  // The stored score is what makes level 5 count as already won.
  PrefsHelper::Instance().SetLevelScore(5, 900);
  FirstWin(5);
  EXPECT_EQ(streak.winningStreakLevel, 0) << "a level won before";
  FirstWin(10002);
  EXPECT_EQ(streak.winningStreakLevel, 0) << "a challenge level";
  FirstWin(6);
  EXPECT_EQ(streak.winningStreakLevel, 1);

  // The streak stands at 1 here, so the refusals below come from the flag alone.
  GameData::Instance().christmasLevel = true;
  EXPECT_FALSE(streak.HasWinningBuff()) << "no buff on a Christmas level";
  EXPECT_EQ(LevelEvents::FireBubblesAtStart(20001), 0);
  EXPECT_EQ(LevelEvents::LossWarning(20001), 0);
  GameData::Instance().christmasLevel = false;

  Pass(3 * kDay + 1);
  EXPECT_FALSE(streak.WinningLevelUp(7)) << "the turn is over";
  EXPECT_EQ(streak.winningStreakLevel, 1) << "kept in memory, giving no buff";
  EXPECT_FALSE(streak.HasWinningBuff());
}

TEST_F(WinningStreak, EndingTheStreakReportsItEvenWithoutOne) {
  PrefsHelper::Instance().SetCurrentLevelId(8);
  streak.ClearLevel();
  EXPECT_THAT(Statistics("bubble_blessing_fail"), ::testing::ElementsAre(HasSubstr("|bubble_blessing_fail|0|")));
  FirstWin(8);
  FirstWin(9);
  // Without this the report with 0 would still be listed and ElementsAre would meet two entries.
  JavaBridge::Clear();
  streak.ClearLevel();
  EXPECT_EQ(streak.winningStreakLevel, 0);
  EXPECT_THAT(Statistics("bubble_blessing_fail"), ::testing::ElementsAre(HasSubstr("|bubble_blessing_fail|2|")));
}

// The streak lives in memory only, and a new turn starts it from nothing.
TEST_F(WinningStreak, ANewTurnOrAStartOfTheAppEndsIt) {
  FirstWin(3);
  // Set by hand, so that finding it false later proves that the start resets it.
  streak.newActivity = true;
  ActivityManager::OnAppStart();
  EXPECT_EQ(streak.winningStreakLevel, 0);
  EXPECT_FALSE(streak.newActivity);
  ActivityManager::InitActivity();
  FirstWin(4);
  EXPECT_EQ(streak.winningStreakLevel, 1) << "the stored turn goes on after the start";
  streak.OnActivityNew();
  EXPECT_EQ(streak.winningStreakLevel, 0);
}

}  // namespace
}  // namespace bubble::test
