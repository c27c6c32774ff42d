// The daily reward in the game scene: the seven-day cycle over real days (a skipped day, the
// wrap after day 7), one collection per day whatever the clock does (a second collect, a clock
// moved back, a dialog left open over midnight), what the dialog shows, and its showing from
// the map.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/common/GameData.h"
#include "core/common/TimeHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "economy/DailyRewardDialog.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "services/JavaBridge.h"
#include "tests/core/GameSceneFixture.h"

namespace bubble {
namespace {

constexpr std::int64_t kDay = 24LL * 3600 * 1000;
constexpr const char* kDialog = "/Canvas/DailyRewardDialog/Panel";

TEST(DailyRewardDates, ACollectionIsAllowedOnlyOnALaterDay) {
  struct Case {
    const char* last;
    const char* today;
    bool allowed;
  } cases[] = {
      {"", "3/10/2024", true},             // never collected
      {"3/10/2024", "3/10/2024", false},   // already today
      {"3/10/2024", "3/11/2024", true},    // the next day
      {"3/10/2024", "3/14/2024", true},    // days skipped
      {"3/10/2024", "3/9/2024", false},    // the clock went back
      {"12/31/2024", "1/1/2025", true},    // over the new year (the text alone sorts the other way)
      {"9/30/2024", "10/1/2024", true},
      {"not a date", "3/10/2024", true},   // a broken stored value never locks the reward away
  };
  for (const Case& c : cases)
    EXPECT_EQ(DailyRewardDialog::CanCollect(c.last, c.today), c.allowed) << c.last << " -> " << c.today;
}

class DailyRewardTest : public test::OnTheMap {
 protected:
  void SetUp() override {
    OnTheMap::SetUp();
    prefs.SetString(PrefsKeyDef::DAILY_REWARD, "");  // not taken yet
    PrefsHelper::hooks.showRewardDialog = [this](int coins, int kind, bool) { coinDialogs.push_back({coins, kind}); };
  }

  /// Opens the dialog as the map's "Daily" entry does.
  DailyRewardDialog* Open() {
    root->PushLayer("DailyRewardDialog");
    Idle(root);
    return dynamic_cast<DailyRewardDialog*>(root->GetLayer("DailyRewardDialog"));
  }
  /// Back to the map: closes whatever is above it.
  void BackToMap() {
    while (Current(root) != "Map" && !root->LayerStack().empty()) {
      root->PopLayer(false);
      Idle(root);
    }
  }
  static int Table(int day) { return GameData::Instance().dailyReward.at(day).num1; }
  int Coins() const { return PrefsHelper::Instance().GetCoins(); }
  bool TodayShown() const { return Active("/Canvas/DailyRewardDialog/Panel/TodayCell"); }
  std::vector<int> CollectedDays() const {
    std::vector<int> days;
    for (const auto& call : JavaBridge::Calls())
      if (call.method == "track" && call.args.at(0) == "bubble_dailyreward_collect")
        days.push_back(nlohmann::json::parse(call.args.at(1)).at("dailyreward_day").get<int>());
    return days;
  }

  struct CoinDialog {
    int coins, kind;
  };
  std::vector<CoinDialog> coinDialogs;
};

TEST_F(DailyRewardTest, TheCycleRunsOverDaysSkipsNoDayAndWrapsAfterDaySeven) {
  const int bombs = prefs.GetInt(PrefsKeyDef::BOMB_COUNT), beams = prefs.GetInt(PrefsKeyDef::BEAM_COUNT);
  for (int day = 1; day <= 8; ++day) {
    SCOPED_TRACE("day " + std::to_string(day));
    DailyRewardDialog* dialog = Open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(TodayShown());
    const int shownDay = (day - 1) % 7 + 1;
    EXPECT_EQ(TextAt(std::string(kDialog) + "/TodayCell/Day"), "Day " + std::to_string(shownDay));
    EXPECT_EQ(TextAt(std::string(kDialog) + "/TodayCell/Amount"), std::to_string(Table(shownDay)));
    EXPECT_EQ(TextAt(std::string(kDialog) + "/NextCell/Day"), "Day " + std::to_string(shownDay % 7 + 1));
    const int before = Coins();
    ASSERT_TRUE(TapIn("DailyRewardDialog", "Panel/Collect"));
    if (shownDay == 7) {
      EXPECT_EQ(Coins(), before) << "day 7 gives boosters, no coins";
      EXPECT_EQ(prefs.GetInt(PrefsKeyDef::BOMB_COUNT), bombs + Table(7));
      EXPECT_EQ(prefs.GetInt(PrefsKeyDef::BEAM_COUNT), beams + GameData::Instance().dailyReward.at(7).num2);
      EXPECT_EQ(Current(root), "RewardDialog") << "the new-reward notice";
    } else {
      EXPECT_EQ(Coins(), before + Table(shownDay));
      ASSERT_FALSE(coinDialogs.empty());
      EXPECT_EQ(coinDialogs.back().coins, Table(shownDay));
    }
    EXPECT_EQ(prefs.GetInt(PrefsKeyDef::DAILY_REWARD_COUNT), shownDay % 7);
    BackToMap();
    // Day 3 is collected, the next day is skipped: day 4 comes two days later.
    clock->Advance(day == 3 ? 2 * kDay : kDay);
  }
  EXPECT_EQ(CollectedDays(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 1}));
}

TEST_F(DailyRewardTest, OneCollectionADayWhateverTheClockDoes) {
  Open();
  const int before = Coins();
  ASSERT_TRUE(TapIn("DailyRewardDialog", "Panel/Collect"));
  ASSERT_TRUE(TapIn("DailyRewardDialog", "Panel/Collect"));  // the press after the first
  dynamic_cast<DailyRewardDialog*>(root->GetLayer("DailyRewardDialog"))->GetReward();
  EXPECT_EQ(Coins(), before + Table(1)) << "one press, one payment";
  BackToMap();

  // Opened again the same day: only tomorrow's cell, and nothing to collect.
  Open();
  EXPECT_FALSE(TodayShown());
  EXPECT_EQ(TextAt(std::string(kDialog) + "/NextCell/Day"), "Day 2");
  EXPECT_EQ(TextAt(std::string(kDialog) + "/NextCell/Amount"), std::to_string(Table(2)));
  EXPECT_FALSE(world.Find(std::string(kDialog) + "/Collect")->GetComponent<engine::Button>()->interactable());
  BackToMap();

  // The clock goes back a day: that day was not collected on, but it is no later day either.
  clock->SetUtcMillis(test::kStartMillis - kDay);
  EXPECT_FALSE(DailyRewardDialog::CanCollectToday());
  Open()->GetReward();
  EXPECT_EQ(Coins(), before + Table(1));
  EXPECT_EQ(prefs.GetString(PrefsKeyDef::DAILY_REWARD), "3/10/2024") << "the last collection stays";
  BackToMap();

  // Back to real time, one day on: day 2.
  clock->SetUtcMillis(test::kStartMillis + kDay);
  Open()->GetReward();
  EXPECT_EQ(Coins(), before + Table(1) + Table(2));
}

TEST_F(DailyRewardTest, ADialogOpenOverMidnightCountsTheDayOfTheCollection) {
  clock->SetUtcMillis(test::kStartMillis + 12 * 3600 * 1000 - 60 * 1000);  // 23:59
  DailyRewardDialog* dialog = Open();
  ASSERT_TRUE(TodayShown());
  clock->Advance(2 * 60 * 1000);  // 00:01 the next day
  dialog->GetReward();
  EXPECT_EQ(prefs.GetString(PrefsKeyDef::DAILY_REWARD), "3/11/2024");
  BackToMap();
  clock->Advance(8 * 3600 * 1000);  // the same morning
  Open()->GetReward();
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::DAILY_REWARD_COUNT), 1) << "no second reward that morning";
}

TEST_F(DailyRewardTest, TheMapOpensItOncePerDayButNotOnTheFirstVisit) {
  EXPECT_EQ(Current(root), "Map") << "the first visit of the game";
  world.LoadSceneNow(std::string(GameScenes::kGameScene));
  root = GameMain::Instance();
  Idle(root);
  EXPECT_EQ(Current(root), "DailyRewardDialog");
  ASSERT_TRUE(TodayShown());
  ASSERT_TRUE(TapIn("DailyRewardDialog", "Panel/Collect"));
  ASSERT_TRUE(TapIn("DailyRewardDialog", "Panel/Exit"));
  Idle(root);
  EXPECT_EQ(Current(root), "Map");

  world.LoadSceneNow(std::string(GameScenes::kGameScene));
  root = GameMain::Instance();
  Idle(root);
  EXPECT_EQ(Current(root), "Map") << "collected today";
  // The map's "Daily" entry opens it any time.
  ASSERT_TRUE(Tap("Daily") || Tap("Under"));
  Idle(root);
  EXPECT_EQ(Current(root), "DailyRewardDialog");
  EXPECT_FALSE(TodayShown());
}

}  // namespace
}  // namespace bubble
