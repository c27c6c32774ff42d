// The item-collect event wheel: the fixed first spins and the weighted draw by "Data_Spin", and
// the wheel after a won level: prices, multipliers, the doubling sector, the store when coins run
// short, and Collect leading on to the win screen.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/SpinData.h"
#include "engine/Random.h"
#include "events/RankListController.h"
#include "events/item_collect/ItemCollectActivity.h"
#include "events/item_collect/ProbabilityHelper.h"
#include "events/item_collect/TurnTableDialog.h"
#include "services/JavaBridge.h"
#include "tests/core/GameSceneFixture.h"
#include "tests/events/EventClockFixture.h"

namespace bubble::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The table is a shared instance, so it is emptied first and the rows of an earlier text cannot
// serve beside the new ones.
void SetSpinTable(const char* text) {
  SpinData::Instance().Clear();
  SpinData::Instance().LoadFromText(text);
}

// Spins 1, 2 to 4, and every later one.
constexpr const char* kSpins = R"({"excel":[
{"id":1,"Lower_Limit":1,"Upper_Limit":1,"Rate_1":30,"Rate_2":30,"Rate_3":20,"Rate_5":10,"Rate_6":5,"Rate_Up":5},
{"id":2,"Lower_Limit":2,"Upper_Limit":4,"Rate_1":0,"Rate_2":100,"Rate_3":0,"Rate_5":0,"Rate_6":0,"Rate_Up":0},
{"id":3,"Lower_Limit":5,"Upper_Limit":-1,"Rate_1":0,"Rate_2":0,"Rate_3":0,"Rate_5":0,"Rate_6":1,"Rate_Up":0}]})";

// The base constructor has already installed a fresh store when the table is set, so each test
// starts with no spins made. The destructor empties the shared table again for whatever runs next.
class WheelDraw : public EventClockFixture {
 protected:
  WheelDraw() { SetSpinTable(kSpins); }
  ~WheelDraw() override { SpinData::Instance().Clear(); }
  /// A player past the two fixed spins.
  void SeasonedPlayer() { prefs.SetInt(PrefsKeyDef::ITEM_COLLECT_SPIN_COUNT, 2); }
  // The multiplier is dropped here, for tests that look at the sector alone. Each draw still adds
  // one to the stored count of spins, which is separate from `counter`, the number that picks the
  // row.
  int Draw(int counter, int upLimit = 0) {
    int rate = 0;
    return ProbabilityHelper::GetTargetNum(counter, upLimit, rate);
  }
};

// The stored count decides the fixed spins, not the first argument: both calls pass 1, yet the
// second gives a different sector. The result is a sector and `rate` comes back beside it,
// negative for a fixed spin. Sector and multiplier part ways after 3, since there is no Rate_4:
// sector 4 stands for 5 and sector 5 for 6.
TEST_F(WheelDraw, ANewPlayersFirstTwoSpinsLandOnThreeThenSix) {
  int rate = 0;
  EXPECT_EQ(ProbabilityHelper::GetTargetNum(1, 0, rate), 3);
  EXPECT_EQ(rate, -3);
  EXPECT_EQ(ProbabilityHelper::GetTargetNum(1, 0, rate), 5);
  EXPECT_EQ(rate, -6);
  EXPECT_EQ(ProbabilityHelper::GetTargetNum(9, 0, rate), 5) << "then the table: row 3 weighs only Rate_6, sector 5";
  EXPECT_EQ(rate, 1);
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::ITEM_COLLECT_SPIN_COUNT), 3) << "spins ever made";
}

TEST_F(WheelDraw, TheDrawWalksTheCumulativeWeightsOfTheServingRow) {
  SeasonedPlayer();
  // Row 1 weighs 30, 30, 20, 10, 5 and sector 6 5 + the extra weight (100 in all at 0).
  struct Case {
    int drawn, upLimit, sector;
  };
  // The running sums are 30, 60, 80, 90, 95 and 100, and a drawn number belongs to the first sum
  // above it, so 29 gives sector 1 and 30 gives sector 2. With 10 extra, sector 6 weighs 15 and
  // covers 95 to 109. With -10 it weighs 0, the total is 95, and 94 is the last number, in sector
  // 5.
  const Case cases[] = {{0, 0, 1},   {29, 0, 1},  {30, 0, 2},  {59, 0, 2},  {60, 0, 3},  {79, 0, 3},
                        {80, 0, 4},  {89, 0, 4},  {90, 0, 5},  {94, 0, 5},  {95, 0, 6},  {99, 0, 6},
                        {109, 10, 6}, {94, -10, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drawn);
    engine::Random::Shared().ScriptInts({c.drawn});
    EXPECT_EQ(Draw(1, c.upLimit), c.sector);
  }
  EXPECT_EQ(ProbabilityHelper::GetTotalNum(SpinData::Instance().Get(1), 10), 110);
  EXPECT_EQ(ProbabilityHelper::GetTotalNum(SpinData::Instance().Get(1), -10), 95) << "sector 6 never weighs below 0";
  // These two draws need no scripted number: rows 2 and 3 each weigh a single sector, so whatever
  // is drawn lands there.
  EXPECT_EQ(Draw(3), 2) << "spins 2 to 4 draw from row 2";
  EXPECT_EQ(Draw(40), 5) << "a negative upper limit serves every later spin";
}

TEST_F(WheelDraw, ASeededDrawComesByTheWeights) {
  SeasonedPlayer();
  engine::Random::Shared().Seed(41);
  std::vector<int> counts(7);
  // Passing 1 each time keeps row 1 serving although the stored count grows. The expected counts
  // are shares of 4000: 30 in 100 is 1200, 20 is 800 and 5 is 200. The margins are about four
  // standard deviations wide, and the fixed seed makes the run repeatable.
  for (int i = 0; i < 4000; ++i) ++counts[static_cast<std::size_t>(Draw(1))];
  EXPECT_NEAR(counts[1], 1200, 120);
  EXPECT_NEAR(counts[3], 800, 100);
  EXPECT_NEAR(counts[5], 200, 60);
  EXPECT_NEAR(counts[6], 200, 60);
  EXPECT_EQ(counts[0], 0);
}

TEST_F(WheelDraw, AWeightlessRowOrNoServingRowIsRefusedAndTheSpinLandsOnSectorOne) {
  SeasonedPlayer();
  // Both rows serve spins up to 3, so spin 2 meets the weightless row first, logs it and goes on
  // to row 2. Spin 4 lies beyond both.
  SetSpinTable(R"({"excel":[
{"id":1,"Upper_Limit":3,"Rate_1":0,"Rate_2":0,"Rate_3":0,"Rate_5":0,"Rate_6":0,"Rate_Up":0},
{"id":2,"Upper_Limit":3,"Rate_1":0,"Rate_2":0,"Rate_3":7,"Rate_5":0,"Rate_6":0,"Rate_Up":0}]})");
  EXPECT_EQ(Draw(2), 3) << "the weightless row is passed over";
  EXPECT_THAT(log.Texts(engine::LogLevel::Error), Contains(HasSubstr("row 1 serves spin 2 but weighs nothing")));
  EXPECT_EQ(Draw(4), ProbabilityHelper::kFallbackSector) << "no row serves spin 4";
  EXPECT_THAT(log.Texts(engine::LogLevel::Error), Contains(HasSubstr("no row to draw spin 4")));
  EXPECT_EQ(Draw(4, 10), 1) << "still none: the extra weight alone does not make a row serve";
}

// ---- the wheel after a won level ---------------------------------------------------------------

class EventWheel : public OnTheMap {
 protected:
  // The catch of 7 is what the multiplier acts on, and the earlier total of 100 makes the added
  // amount easy to read off. The 1000 coins cover the longest run below, whose 18 spins cost 760
  // for the first sixteen and 180 for the last two.
  void SetUp() override {
    OnTheMap::SetUp();
    OpenRotationTurn(0);
    ItemCollectActivity::Instance().SetTotalCollectCount(100);
    ItemCollectActivity::Instance().levelCollectCount = 7;
    prefs.SetInt(PrefsKeyDef::CURRENT_LEVEL_ID, kOrder);
    PrefsHelper::Instance().AddCoins(1000);
  }
  TurnTableDialog* Open() {
    root->PushLayer("TurnTableDialog");
    Idle(root);
    auto* wheel = dynamic_cast<TurnTableDialog*>(root->GetLayer("TurnTableDialog"));
    EXPECT_NE(wheel, nullptr);
    return wheel;
  }
  /// The protocol-103 records sent with an operation code, as "object|entrance".
  static std::vector<std::string> Records(const std::string& code) {
    std::vector<std::string> out;
    for (const JavaBridge::Call& call : JavaBridge::Calls()) {
      // The size is tested before any index is read, so shorter calls are passed over.
      const auto& a = call.args;  // id, code, object, tab, entrance
      if (call.method == "upload103Statistics" && a.size() >= 5 && a[1] == code) out.push_back(a[2] + "|" + a[4]);
    }
    return out;
  }

  /// Steps until the wheel has settled and takes clicks again (a spin takes some 10 s).
  bool Settled(TurnTableDialog* wheel) {
    // Both conditions are needed, as a wheel that has stopped may still refuse clicks. The limit
    // of 1800 frames leaves ample room for one spin.
    return FramesUntil([wheel] { return !wheel->controller->isMoving() && wheel->CanClickButton(); }, 60 * 30);
  }

  static constexpr int kOrder = 6;
};

TEST_F(EventWheel, TwoFixedSpinsThenCollectAddSevenTimesSixAndTheWinScreenFollows) {
  TurnTableDialog* wheel = Open();
  ASSERT_NE(wheel, nullptr);
  EXPECT_EQ(wheel->currentScorpionNum, 7);
  EXPECT_EQ(TextAt("/Canvas/TurnTableDialog/Panel/Spin/Price"), "10");
  const int coins = PrefsHelper::Instance().GetCoins();

  ASSERT_TRUE(TapIn("TurnTableDialog", "Panel/Spin"));
  ASSERT_TRUE(Settled(wheel));
  // A later spin replaces the multiplier and does not build on it: the catch of 7 shows 21 after
  // the first spin and counts as 42 after the second. The wheel keeps 3 and 6 as positive numbers,
  // while the records carry the negative sign of the fixed spins.
  EXPECT_EQ(wheel->currentRate, 3);
  EXPECT_EQ(TextAt("/Canvas/TurnTableDialog/Panel/Total"), "21");
  ASSERT_TRUE(TapIn("TurnTableDialog", "Panel/Spin"));
  ASSERT_TRUE(Settled(wheel));
  EXPECT_EQ(wheel->currentRate, 6);
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), coins - 10 - 15);
  EXPECT_THAT(Records("bubble_spin_rate"), ElementsAre("-3|1", "-6|2"));

  ASSERT_TRUE(TapIn("TurnTableDialog", "Panel/Collect"));
  EXPECT_EQ(ItemCollectActivity::Instance().TotalCollectCount(), 142);
  EXPECT_EQ(ItemCollectActivity::Instance().levelCollectCount, 42);
  EXPECT_TRUE(ItemCollectActivity::Instance().HasGetReward(kOrder)) << "the level is counted";
  EXPECT_GT(RankListController::Instance().userRank, 0) << "the player is ranked";
  // The first Collect has already raised the level's catch from 7 to 42, so counting again would
  // add to the total of 142. The second tap must change nothing.
  ASSERT_TRUE(TapIn("TurnTableDialog", "Panel/Collect"));
  EXPECT_EQ(ItemCollectActivity::Instance().TotalCollectCount(), 142) << "counted once";
  Seconds(1.2);
  Idle(root);
  EXPECT_EQ(Current(root), "CompleteWindow");
}

TEST_F(EventWheel, SpinsGrowDearerUpToNinetyAndTheDoublingSectorDoublesTheTable) {
  // Two stored spins put the player past the fixed ones, so every spin draws from the table, where
  // only the doubling sector has weight.
  prefs.SetInt(PrefsKeyDef::ITEM_COLLECT_SPIN_COUNT, 2);
  SetSpinTable(R"({"excel":[{"id":1,"Upper_Limit":-1,"Rate_1":0,"Rate_2":0,"Rate_3":0,"Rate_5":0,"Rate_6":0,"Rate_Up":1000}]})");
  TurnTableDialog* wheel = Open();
  ASSERT_NE(wheel, nullptr);
  wheel->controller = {};  // each spin settles at once
  std::vector<int> prices;
  for (int spin = 1; spin <= 18; ++spin) {
    prices.push_back(wheel->Price());
    ASSERT_TRUE(wheel->Spin());
    if (spin == 1) {
      EXPECT_THAT(wheel->rates, ElementsAre(2, 4, 6, 10, 12));
    } else if (spin == 2) {
      EXPECT_THAT(wheel->rates, ElementsAre(4, 8, 12, 20, 24));
    }
  }
  // A spin costs 10 plus 5 for each one before it, up to 90: the sixteenth is 10 + 15 * 5 = 85,
  // and the eighteenth stays at 90.
  EXPECT_EQ(prices[0], 10);
  EXPECT_EQ(prices[1], 15);
  EXPECT_EQ(prices[15], 85);
  EXPECT_EQ(prices[16], 90) << "the seventeenth spin";
  EXPECT_EQ(prices[17], 90);
  EXPECT_EQ(wheel->currentRate, 1) << "a doubling keeps the multiplier";
  SpinData::Instance().Clear();
}

TEST_F(EventWheel, APayersDoublingWeightFallsByTenAfterEachDoubling) {
  prefs.SetInt(PrefsKeyDef::ITEM_COLLECT_SPIN_COUNT, 2);
  // The payment is stored before the wheel opens, because the extra weight of 10 is already there
  // when it does.
  engine::SettingsStore::Shared().SetFloat(PrefsKeyDef::TOTAL_PAY_COUNT, 4.99f);
  SetSpinTable(R"({"excel":[{"id":1,"Upper_Limit":-1,"Rate_1":1,"Rate_2":0,"Rate_3":0,"Rate_5":0,"Rate_6":0,"Rate_Up":5}]})");
  TurnTableDialog* wheel = Open();
  ASSERT_NE(wheel, nullptr);
  wheel->controller = {};
  EXPECT_EQ(wheel->upRateLimit, 10);
  // The three totals are 1 + 15 = 16, 1 + 5 = 6 and 1 + 0 = 1, so each scripted number is the
  // highest its spin allows.
  engine::Random::Shared().ScriptInts({15, 5, 0});  // 16 weights: the last is sector 6; then 6; then 1
  ASSERT_TRUE(wheel->Spin());
  EXPECT_EQ(wheel->upRateLimit, 0);
  ASSERT_TRUE(wheel->Spin());
  EXPECT_EQ(wheel->upRateLimit, -10);
  ASSERT_TRUE(wheel->Spin());
  EXPECT_EQ(wheel->currentIndex, 1) << "sector 6 now weighs max(0, 5 - 10) = 0";
  // Sector 1 began at 1 and was doubled twice before it was hit.
  EXPECT_EQ(wheel->currentRate, 4);
  SpinData::Instance().Clear();
}

TEST_F(EventWheel, WithoutTheCoinsTheStoreOpensAndNoSpinStarts) {
  PrefsHelper::Instance().MinusCoins(PrefsHelper::Instance().GetCoins(), PrefsHelper::CoinMinusType::None);
  TurnTableDialog* wheel = Open();
  ASSERT_NE(wheel, nullptr);
  ASSERT_TRUE(TapIn("TurnTableDialog", "Panel/Spin"));
  Idle(root);
  EXPECT_EQ(Current(root), "StoreDialog");
  EXPECT_FALSE(wheel->controller->isMoving());
  // The price is checked before the draw, so a refused spin does not use up one of the new
  // player's fixed spins.
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::ITEM_COLLECT_SPIN_COUNT), 0) << "no spin was drawn";
  EXPECT_THAT(Records("bubble_shop_enter"), ElementsAre("|8"));
}

TEST_F(EventWheel, LeavingByTheBackKeyStillCountsTheCatchAndShowsTheWinScreen) {
  TurnTableDialog* wheel = Open();
  ASSERT_NE(wheel, nullptr);
  // The back key has to take the same way out as Collect: the catch of 7 is added once to the 100,
  // and the win screen follows after the same short wait.
  wheel->OnBackPressed();
  EXPECT_EQ(ItemCollectActivity::Instance().TotalCollectCount(), 107) << "multiplier 1 without a spin";
  Seconds(1.2);
  Idle(root);
  EXPECT_EQ(Current(root), "CompleteWindow");
}

}  // namespace
}  // namespace bubble::test
