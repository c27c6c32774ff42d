// The challenge levels' editions: which "Data_Challenge" levels each edition takes, what a new
// edition clears, and stored editions that are cut short or do not read.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/common/GameData.h"
#include "core/prefs/PrefsHelper.h"
#include "core/tables/ChallengeLevelData.h"
#include "engine/SettingsStore.h"
#include "events/challenge/ChallengeLevelActivity.h"
#include "tests/events/EventClockFixture.h"

namespace bubble::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

constexpr int kFirst = ChallengeLevelActivity::ChallengeLevelStartID;

class ChallengeEditions : public EventClockFixture {
 protected:
  ChallengeEditions() : saved(ChallengeLevelData::Instance()), savedEdition(GameData::Instance().challengeLevelOrder) {
    Table(40);
    UnlockEvents();
  }
  ~ChallengeEditions() override {
    ChallengeLevelData::Instance() = saved;
    GameData::Instance().challengeLevelOrder = savedEdition;
  }

  /// A table of `rows` levels with ids 1..rows.
  static void Table(int rows) {
    std::string text = "{\"excel\":[";
    for (int id = 1; id <= rows; ++id)
      text += (id > 1 ? "," : "") + std::string("{\"id\":") + std::to_string(id) + ",\"Pass\":50,\"Hard\":0,\"Bubble1\":0,\"Bubble2\":0}";
    ChallengeLevelData::Instance().Clear();
    ChallengeLevelData::Instance().LoadFromText(text + "]}");
  }
  /// The edition's level ids by order, in order.
  static std::vector<int> Edition() {
    std::vector<int> ids;
    for (const auto& [order, id] : ChallengeLevelActivity::challengeLevelOrder()) ids.push_back(id);
    return ids;
  }
  static std::vector<int> Range(int from, int to) {
    std::vector<int> ids;
    for (int id = from; id <= to; ++id) ids.push_back(id);
    return ids;
  }
  /// The rotation gives the challenge levels their next turn (the turns between pass by).
  void NextChallengeTurn() {
    prefs.SetInt(PrefsKeyDef::CURRENT_LIVE_ACTIVITY, 1);
    ActivityManager::SetStartTime("1970,1,1");
    ActivityManager::InitActivity();
    ASSERT_EQ(ActivityManager::currentActivity, 2);
    ChallengeLevelActivity::Instance().InitActivity();
  }

  ChallengeLevelData saved;
  std::map<int, int> savedEdition;
  ChallengeLevelActivity& challenge = ChallengeLevelActivity::Instance();
};

// Editions walk the table 15 levels at a time; when fewer than 15 are left untaken, they are
// skipped and the next edition starts again from the table's first.
TEST_F(ChallengeEditions, EachEditionTakesTheNextFifteenLevelsAndWrapsWhenFewerAreLeft) {
  NextChallengeTurn();
  EXPECT_EQ(Edition(), Range(1, 15));
  EXPECT_EQ(ChallengeLevelActivity::challengeLevelOrder().begin()->first, kFirst + 1);
  EXPECT_EQ(GameData::Instance().OrderToLevel(kFirst + 1), 1) << "order 10000 plays the edition's first level";
  NextChallengeTurn();
  EXPECT_EQ(Edition(), Range(16, 30));
  NextChallengeTurn();
  EXPECT_EQ(Edition(), Range(1, 15)) << "ids 31..40 are never played";
  EXPECT_EQ(prefs.GetString(PrefsKeyDef::USED_CHALLENGE_LEVEL, ""),
            "{\"excel\":[1,2,3,4,5,6,7,8,9,10,11,12,13,14,15]}");
}

// The edition is stored when the rotation chooses it: a game that ends before the event's next
// refresh finds the new edition, not the last one with its progress.
TEST_F(ChallengeEditions, TheChosenEditionIsStoredAtOnceAndLoadedAfterARestart) {
  NextChallengeTurn();
  PrefsHelper::Instance().SetLevelScore(kFirst + 2, 900);
  prefs.SetInt(PrefsKeyDef::CURRENT_LIVE_ACTIVITY, 1);
  ActivityManager::SetStartTime("1970,1,1");
  ActivityManager::InitActivity();  // opens the next turn; the event is not refreshed
  ActivityManager::OnAppStart();
  ChallengeLevelActivity::challengeLevelOrder().clear();

  ActivityManager::InitActivity();
  EXPECT_GT(challenge.InitActivity(), 0);
  EXPECT_EQ(Edition(), Range(16, 30));
  EXPECT_EQ(PrefsHelper::Instance().GetLevelScore(kFirst + 2), 0);
  challenge.InitActivity();
  EXPECT_EQ(Edition(), Range(16, 30)) << "each refresh reloads the stored edition";
}

// A new edition locks the 15 levels again and clears their stars, scores, first-clear rewards and
// moves, and fills the lives.
TEST_F(ChallengeEditions, ANewEditionLocksAndClearsItsLevels) {
  PrefsHelper& levels = PrefsHelper::Instance();
  for (int order : {kFirst, kFirst + 3, kFirst + 14}) {
    prefs.SetBool(PrefsHelper::NumberedKey(PrefsKeyDef::IS_LEVEL_UNLOCKED_PREFIX, order), true);
    levels.SetLevelStarsNum(order, 3, true);
    levels.SetLevelScore(order, 1200);
    prefs.SetBool(PrefsHelper::NumberedKey(PrefsKeyDef::LEVEL_REWARDGET_PREFIX, order), true);
    prefs.SetInt(PrefsHelper::NumberedKey(PrefsKeyDef::LEVEL_MOVES_PREFIX, order), 30);
  }
  prefs.SetBool(PrefsHelper::NumberedKey(PrefsKeyDef::IS_LEVEL_UNLOCKED_PREFIX, kFirst + 15), true);
  prefs.SetInt(PrefsKeyDef::MAX_CHALLENGE_UNLOCKED_LEVEL_ID, kFirst + 5);
  prefs.SetInt(PrefsKeyDef::CHALLENGE_CURRENT_HP, 1);
  prefs.SetString(PrefsKeyDef::CHALLENGEHP_START_TIME, "1710000000");

  NextChallengeTurn();
  for (int order : {kFirst, kFirst + 3, kFirst + 14}) {
    SCOPED_TRACE(order);
    EXPECT_EQ(prefs.GetBool(PrefsHelper::NumberedKey(PrefsKeyDef::IS_LEVEL_UNLOCKED_PREFIX, order), order == kFirst), order == kFirst);
    EXPECT_EQ(levels.GetLevelStarsNum(order), 0);
    EXPECT_EQ(levels.GetLevelScore(order), 0);
    EXPECT_FALSE(prefs.GetBool(PrefsHelper::NumberedKey(PrefsKeyDef::LEVEL_REWARDGET_PREFIX, order), true));
    EXPECT_FALSE(engine::SettingsStore::Shared().HasKey(PrefsHelper::NumberedKey(PrefsKeyDef::LEVEL_MOVES_PREFIX, order)));
  }
  EXPECT_TRUE(prefs.GetBool(PrefsHelper::NumberedKey(PrefsKeyDef::IS_LEVEL_UNLOCKED_PREFIX, kFirst), false)) << "the first level is left unlocked";
  EXPECT_TRUE(prefs.GetBool(PrefsHelper::NumberedKey(PrefsKeyDef::IS_LEVEL_UNLOCKED_PREFIX, kFirst + 15), false)) << "past the edition: untouched";
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::MAX_CHALLENGE_UNLOCKED_LEVEL_ID, 0), kFirst);
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::CHALLENGE_CURRENT_HP, 0), ChallengeLevelActivity::kFullHP);
  EXPECT_EQ(prefs.GetString(PrefsKeyDef::CHALLENGEHP_START_TIME, ""), "0");
}

TEST_F(ChallengeEditions, AShortTableGivesAShortEditionAndNeverLoops) {
  Table(4);
  NextChallengeTurn();
  EXPECT_EQ(Edition(), Range(1, 4));
  EXPECT_THAT(log.Texts(engine::LogLevel::Error), Contains(HasSubstr("fewer than the 15")));
  NextChallengeTurn();
  EXPECT_EQ(Edition(), Range(1, 4));
}

// Stored editions are outside input: what does not read is logged and gives a new edition.
TEST_F(ChallengeEditions, StoredRecordsThatDoNotReadStartANewEdition) {
  prefs.SetInt(PrefsKeyDef::CURRENT_LIVE_ACTIVITY, 2);
  ActivityManager::SetStartTime();
  ActivityManager::InitActivity();
  for (const char* text : {"{not json", "{\"keys\":[10001],\"values\":[]}", "{}", ""}) {
    SCOPED_TRACE(text);
    prefs.SetString(PrefsKeyDef::CURRENT_CHALLENGE_LEVEL, text);
    prefs.SetString(PrefsKeyDef::USED_CHALLENGE_LEVEL, "[1,2");
    EXPECT_GT(challenge.InitActivity(), 0);
    EXPECT_EQ(Edition(), Range(1, 15));
  }
  prefs.SetString(PrefsKeyDef::CURRENT_CHALLENGE_LEVEL, "{\"keys\":[9000,10001],\"values\":[5,6]}");
  challenge.InitActivity();
  EXPECT_EQ(Edition(), std::vector<int>{6}) << "an order outside the edition is left out";
  EXPECT_GE(log.Count(engine::LogLevel::Error), 4);
}

TEST_F(ChallengeEditions, ChallengeOrdersAreTheFifteenFromTenThousand) {
  for (int order : {9999, 10015, -1}) EXPECT_FALSE(ChallengeLevelActivity::IsChallengeLevel(order)) << order;
  for (int order : {10000, 10007, 10014}) EXPECT_TRUE(ChallengeLevelActivity::IsChallengeLevel(order)) << order;
  EXPECT_TRUE(challenge.CheckChallengeHP());
}

}  // namespace
}  // namespace bubble::test
