// The pause menu's confirmations in the game scene: the warning of what leaving or restarting
// costs, and what "Home", "Restart" and "Exit" record and end on each kind of level.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "board/LevelDifficultyHelper.h"
#include "board/LevelFlowHooks.h"
#include "core/common/GameData.h"
#include "core/prefs/PrefsHelper.h"
#include "engine/Text.h"
#include "events/challenge/ChallengeLevelActivity.h"
#include "events/item_collect/WinningStreakActivity.h"
#include "tests/fixtures/LiveEvents.h"
#include "tests/level_flow/LevelEndFixture.h"

namespace bubble::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class PauseMenu : public LevelEndFixture {
 protected:
  void SetUp() override {
    LevelEndFixture::SetUp();
    LevelDifficultyHelper::SetLevelDifficult(true);
    LevelDifficultyHelper::ResetRunCounters();
    ResetLiveEvents();
  }
  void TearDown() override {
    LevelDifficultyHelper::SetLevelDifficult(false);
    LevelDifficultyHelper::ResetRunCounters();
    ResetLiveEvents();
    LevelEndFixture::TearDown();
  }
  /// The pause button, then one of the settings dialog's buttons ("Home", "Restart").
  bool Pause(const char* button) {
    if (!Tap("PauseButton")) return false;
    Idle(root);
    if (!Press(button)) return false;
    Idle(root);
    return true;
  }
  std::string Warning(const std::string& dialog) const {
    engine::GameObject* line = world.Find(("/Canvas/" + dialog + "/Panel/Warning").c_str());
    return line && line->activeInHierarchy() ? line->GetComponent<engine::Text>()->text() : std::string("(hidden)");
  }
  // The level's reports since the mark, without the coin balance and the adverts.
  static std::vector<std::string> LevelStatistics() {
    std::vector<std::string> out;
    for (const std::string& s : Statistics())
      if (!s.starts_with("bubble_coin_") && !s.starts_with("bubble_ad") && !s.starts_with("bubble_blessing_"))
        out.push_back(s);
    return out;
  }
  /// Whether the winning streak ended since GiveWinningStreak.
  static bool StreakEnded() { return WinningStreakActivity::Instance().winningStreakLevel == 0; }
};

struct WarningCase {
  const char* name;
  bool streakBuff;
  bool boss;
  int rescued;
  const char* quitWarning;
  const char* restartWarning;
};

class PauseWarning : public PauseMenu, public ::testing::WithParamInterface<WarningCase> {};

TEST_P(PauseWarning, TheConfirmationsWarnOfTheFirstLossThatHolds) {
  const WarningCase& c = GetParam();
  LevelFlowHooks& hooks = LevelFlowHooks::Shared();
  ASSERT_TRUE(Play());
  if (c.streakBuff) GiveWinningStreak(2);
  hooks.isBossLevel = [&c] { return c.boss; };
  Board()->animal.currentAnimalCount = c.rescued;

  ASSERT_TRUE(Pause("Home"));
  ASSERT_EQ(Current(root), "QuitGameDialog");
  EXPECT_EQ(Warning("QuitGameDialog"), c.quitWarning);
  EXPECT_EQ(Active("/Canvas/QuitGameDialog/Panel/Restart"), !c.boss) << "no restart of a boss stage";
  ASSERT_TRUE(Press("Exit"));
  Idle(root);
  // The settings dialog offers no restart of a boss stage; the confirmation still knows the case.
  if (c.boss) root->PushLayer("RestartGameDialog");
  else ASSERT_TRUE(Pause("Restart"));
  Idle(root);
  ASSERT_EQ(Current(root), "RestartGameDialog");
  EXPECT_EQ(Warning("RestartGameDialog"), c.restartWarning);
}

constexpr const char* kStreak = "If you leave now, you will lose your winning streak!";
constexpr const char* kAnimals = "You rescued 3 animals. If you leave now, they will be lost!";

INSTANTIATE_TEST_SUITE_P(
    Losses, PauseWarning,
    ::testing::Values(WarningCase{"Nothing", false, false, 0, "(hidden)", "(hidden)"},
                      WarningCase{"Streak", true, false, 3, kStreak, kStreak},
                      WarningCase{"StreakOnABossStage", true, true, 0, kStreak, kStreak},
                      WarningCase{"BossStage", false, true, 3, "If you leave now, this run ends!", kAnimals},
                      WarningCase{"Animals", false, false, 3, kAnimals, kAnimals}),
    [](const auto& info) { return std::string(info.param.name); });

struct LeaveCase {
  const char* name;
  bool challenge;
  bool christmas;
  bool boss;
  bool countedAsFailure;  // the failure count and the end of the winning streak
  const char* homeRecord;
  const char* replayRecord;  // empty: none
};

class PauseLeave : public PauseMenu, public ::testing::WithParamInterface<LeaveCase> {};

// "Restart" plays the level again and "Home" leaves it; both count an abandoned normal level
// as a failure and end the winning streak, and each records its way out.
TEST_P(PauseLeave, HomeAndRestartRecordTheirWayOutByKindOfLevel) {
  const LeaveCase& c = GetParam();
  LevelFlowHooks& hooks = LevelFlowHooks::Shared();
  ASSERT_TRUE(Play());
  if (c.challenge) {
    // The same level asset on the first challenge order.
    GameData::Instance().challengeLevelOrder[ChallengeLevelActivity::ChallengeLevelStartID + 1] =
        GameData::Instance().OrderToLevel(1);
    PrefsHelper::Instance().SetCurrentLevelId(ChallengeLevelActivity::ChallengeLevelStartID);
  }
  GiveWinningStreak(2);
  hooks.isChristmasLevel = [&c](int) { return c.christmas; };
  hooks.isBossLevel = [&c] { return c.boss; };

  JavaBridge::Clear();
  if (c.boss) root->PushLayer("RestartGameDialog");
  else ASSERT_TRUE(Pause("Restart"));
  Idle(root);
  ASSERT_TRUE(Press("Restart"));
  ASSERT_TRUE(FramesUntil([this] { return Playing(); }, 60 * 15)) << "the level plays again";
  const int counted = c.countedAsFailure ? 1 : 0;
  EXPECT_EQ(LevelDifficultyHelper::FailedCount(), counted);
  EXPECT_EQ(StreakEnded(), c.countedAsFailure);
  GiveWinningStreak(2);
  if (*c.replayRecord) EXPECT_THAT(LevelStatistics(), Contains(c.replayRecord));
  else EXPECT_THAT(LevelStatistics(), Not(Contains(HasSubstr("replay"))));
  std::vector<std::string> levelEvents = Events();
  std::erase_if(levelEvents, [](const std::string& e) { return e.starts_with("bubble_blessing_"); });
  ASSERT_FALSE(levelEvents.empty());
  EXPECT_EQ(levelEvents.front(), c.christmas ? "bubble_xmas_levelresult" : "bubble_game_result");

  JavaBridge::Clear();
  ASSERT_TRUE(Pause("Home"));
  ASSERT_TRUE(Press("Home"));
  Idle(root);
  // The streak's turn runs: the map's first show with it brings its screen once.
  ASSERT_EQ(Current(root), "WinningStreakDialog");
  ASSERT_TRUE(Tap("/Canvas/WinningStreakDialog/Panel/Exit"));
  Idle(root);
  EXPECT_EQ(Current(root), "Map");
  EXPECT_EQ(LevelDifficultyHelper::FailedCount(), 2 * counted);
  EXPECT_EQ(StreakEnded(), c.countedAsFailure);
  EXPECT_THAT(LevelStatistics(), ElementsAre(c.homeRecord));
  bool levelEnd = false;
  for (const JavaBridge::Call& call : JavaBridge::Calls())
    levelEnd = levelEnd || (!call.args.empty() && call.args.front() == "level_end");
  EXPECT_EQ(levelEnd, !c.boss) << "a boss run left half-way records no level end";
}

INSTANTIATE_TEST_SUITE_P(
    Levels, PauseLeave,
    ::testing::Values(LeaveCase{"Normal", false, false, false, true, "bubble_game_quit||1|1", "bubble_game_replay|1||1"},
                      LeaveCase{"Challenge", true, false, false, false, "bubble_game_quit||1|1",
                                "bubble_challenge_replay|1||1"},
                      LeaveCase{"Christmas", false, true, false, false, "bubble_game_quit||1|1", ""},
                      LeaveCase{"Boss", false, false, true, true, "bubble_game_quit||1|1", "bubble_game_replay|1||1"}),
    [](const auto& info) { return std::string(info.param.name); });

// "Exit" returns to the level without an advert, even when an interstitial would show.
TEST_F(PauseMenu, ExitReturnsToTheLevelWithoutAnAdvert) {
  PrefsHelper::SetMaxUnlockedLevelId(10);
  ASSERT_TRUE(Play());
  GiveWinningStreak(2);
  clock->AdvanceSeconds(100.0);
  Seconds(3.0);
  for (const char* button : {"Home", "Restart"}) {
    SCOPED_TRACE(button);
    ASSERT_TRUE(Pause(button));
    ASSERT_TRUE(Press("Exit"));
    EXPECT_FALSE(Active("AdvertPanel"));
    Idle(root);
    EXPECT_TRUE(FramesUntil([this] { return Playing(); }, 60)) << "back in the level";
  }
  EXPECT_FALSE(StreakEnded());
  EXPECT_EQ(LevelDifficultyHelper::FailedCount(), 0);
}

}  // namespace
}  // namespace bubble::test
