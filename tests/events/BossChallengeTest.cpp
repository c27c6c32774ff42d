// The boss challenge's model on an injected game clock: the daily free and bought runs, the new
// edition's reset, and the stage and column of a run.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tables/BossLevelOrderData.h"
#include "core/tables/BossRankData.h"
#include "engine/Random.h"
#include "events/BossRankListController.h"
#include "events/boss/BossChallengeActivity.h"
#include "tests/events/EventClockFixture.h"

namespace bubble::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class BossChallenge : public EventClockFixture {
 protected:
  BossChallenge() : savedStages(BossLevelOrderData::Instance()) {
    // Three stages; stage s, column c is level 100 * s + c.
    std::string text = "{\"excel\":[";
    for (int s = 1; s <= kStages; ++s) {
      text += std::string(s > 1 ? "," : "") + "{\"id\":" + std::to_string(s);
      const char* names[] = {"one", "two", "three", "four", "five", "six"};
      for (int c = 1; c <= 6; ++c) text += ",\"" + std::string(names[c - 1]) + "\":" + std::to_string(100 * s + c);
      text += "}";
    }
    BossLevelOrderData::Instance().Clear();
    BossLevelOrderData::Instance().LoadFromText(text + "]}");
  }
  ~BossChallenge() override {
    BossLevelOrderData::Instance() = savedStages;
    engine::Random::Shared().ScriptInts({});
  }

  static constexpr int kStages = 3;
  BossChallengeActivity& boss = BossChallengeActivity::Instance();
  BossLevelOrderData savedStages;

  struct Counts {
    int free;
    int canBuy;
    friend bool operator==(const Counts&, const Counts&) = default;
  };
  Counts Today() {
    int canBuy = -1;
    const int free = boss.GetFreeCount(canBuy);
    return {free, canBuy};
  }
};

// The counts refill the first time they are asked for on a new date, not at a timer; spending
// is checked when it happens, so a stale screen can never take the stored counts below 0.
TEST_F(BossChallenge, DailyFreeAndBoughtRunsRefillByDateAndNeverGoBelowZero) {
  EXPECT_EQ(Today(), (Counts{2, 5})) << "a first ask on a new date";
  EXPECT_EQ(prefs.GetString(PrefsKeyDef::BOSS_FREE_PLAY_DAY), TimeHelper::GetDateNow());

  EXPECT_TRUE(boss.UseFreeCount(1));
  EXPECT_TRUE(boss.UseFreeCount(1));
  EXPECT_FALSE(boss.UseFreeCount(1)) << "no free run is left";
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::BOSS_FREE_PLAY_COUNT), 0);

  for (int left = 4; left >= 0; --left) {
    boss.SetNeedAutoPlayBossLevel(false);
    EXPECT_EQ(boss.BuyPlayCount(), left);
    EXPECT_TRUE(boss.NeedAutoPlayBossLevel()) << "a bought run starts on its own";
  }
  boss.SetNeedAutoPlayBossLevel(false);
  EXPECT_EQ(boss.BuyPlayCount(), -1) << "none left to buy";
  EXPECT_FALSE(boss.NeedAutoPlayBossLevel());
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::BOSS_BUY_PLAY_COUNT), 0);
  EXPECT_EQ(Today(), (Counts{0, 0})) << "the same date keeps what was spent";
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);

  Pass(kDay);
  EXPECT_EQ(Today(), (Counts{2, 5})) << "the next date refills";
}

// The rotation's next turn to the boss challenge resets the edition: best score, reward flag,
// counts and the leaderboard; the stored date stays, so the counts come from the reset itself.
TEST_F(BossChallenge, ANewEditionResetsTheBestScoreTheRewardFlagTheCountsAndTheList) {
  Today();
  boss.UseFreeCount(2);
  boss.BuyPlayCount();
  boss.SetScoreRecord(1234);
  boss.SetRewardFlag(false);
  BossRankListController::Instance().UserNewScore(1234);
  const std::string day = prefs.GetString(PrefsKeyDef::BOSS_FREE_PLAY_DAY);

  prefs.SetBool(PrefsKeyDef::CHALLENGE_ACTIVITY_UNLOCK, true);
  prefs.SetBool(PrefsKeyDef::BOSS_CHALLENGE_UNLOCK, true);
  prefs.SetBool(PrefsKeyDef::NEW_ACTIVITY_ADD, true);  // the rotation's next pick is the boss
  ActivityManager::InitActivity();
  ASSERT_EQ(ActivityManager::currentActivity, 3);

  EXPECT_EQ(boss.GetScoreRecord(), 0);
  EXPECT_TRUE(boss.CanCollectReward());
  EXPECT_TRUE(prefs.GetBool(PrefsKeyDef::BOSS_COLLECT_REWARD_FLAG));
  EXPECT_EQ(prefs.GetString(PrefsKeyDef::BOSS_FREE_PLAY_DAY), day);
  EXPECT_EQ(Today(), (Counts{2, 5}));
  EXPECT_EQ(BossRankListController::Instance().rankUserData.starCount, 0);
  EXPECT_EQ(BossRankListController::Instance().rankUserData.rank, BossRankListController::kNoRank);
  EXPECT_GT(boss.InitActivity(), 0) << "open for its three days";
}

// The column drawn at the first stage holds for every stage of the run; a replay draws again.
// The run is over once the index passes the table's last row.
TEST_F(BossChallenge, ARunKeepsItsColumnForEveryStageAndEndsAfterTheLastRow) {
  engine::Random::Shared().ScriptInts({4, 2});
  boss.SetBossLevelIndex(1);
  EXPECT_EQ(boss.GetBossLevel(true), 104);
  EXPECT_EQ(boss.LevelOrder(), 4);
  std::vector<bool> last;
  for (int stage = 2; stage <= kStages; ++stage) {
    last.push_back(boss.LastLevel());
    boss.SetBossLevelIndex(stage);
    EXPECT_EQ(boss.GetBossLevel(false), 100 * stage + 4) << "stage " << stage;
  }
  last.push_back(boss.LastLevel());
  boss.SetBossLevelIndex(kStages + 1);
  EXPECT_THAT(last, ::testing::Each(false)) << "stages 1.." << kStages << " are played";
  EXPECT_TRUE(boss.LastLevel());
  EXPECT_EQ(BossChallengeActivity::StageCount(), kStages);

  boss.SetBossLevelIndex(1);
  EXPECT_EQ(boss.GetBossLevel(true), 102) << "a replay draws its own column";

  boss.SetBossLevelIndex(kStages + 1);
  EXPECT_EQ(boss.GetBossLevel(false), -1) << "no such stage";
  EXPECT_THAT(log.Texts(engine::LogLevel::Error), Contains(HasSubstr("has no stage 4")));
}

// A restart of the app ends any run: the run lives in memory, the reward flag in the store.
TEST_F(BossChallenge, AStartOfTheAppEndsTheRunAndRereadsTheRewardFlag) {
  boss.SetIsBossLevel(true);
  boss.SetBossLevelIndex(2);
  boss.SetNeedAutoPlayBossLevel(true);
  boss.SetRewardFlag(true);
  ResetLiveEvents();
  EXPECT_FALSE(boss.IsBossLevel());
  EXPECT_EQ(boss.BossLevelIndex(), 0);
  EXPECT_FALSE(boss.NeedAutoPlayBossLevel());
  EXPECT_TRUE(boss.CanCollectReward());
}

}  // namespace
}  // namespace bubble::test
