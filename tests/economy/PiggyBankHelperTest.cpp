// The piggy bank's rules: the fill by newly earned stars (capped, refused when full), the flying
// coins per star, the capacity and analytics level by bank level, the break's level up, and the
// guards for a level without a bank row or with no coins per flying coin.

#include <gtest/gtest.h>

#include <array>

#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/BankData.h"
#include "economy/PiggyBankHelper.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "tests/fixtures/LogCapture.h"

namespace bubble {
namespace {

// Runs the bank's rules on a small table of its own, with no dialogs or scene. The helper works on
// static fields, the shared BankData and the settings store, so the fixture resets these around
// each test. SetBank chooses a bank level and fill, then a call passes the new stars, the stars
// reached, the game level whose row gives the coins, and an array that receives the flying coins
// per star.
class PiggyBankHelperTest : public ::testing::Test {
 protected:
  PiggyBankHelperTest() {
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
    Prefs::Instance().ResetListeners();
    PiggyBankHelper::levelBankGems.clear();
    PiggyBankHelper::levelUpFlag = false;
    BankData::Instance().Clear();
    // Row 7 has one coin per flying coin, row 8 makes the division leave a remainder, and row 9
    // has the zero divisor that the helper must guard against.
    BankData::Instance().LoadFromText(R"({"excel":[
      {"id": 7, "star1": 2, "star2": 3, "star3": 4, "oneCoinGems": 1},
      {"id": 8, "star1": 10, "star2": 20, "star3": 30, "oneCoinGems": 4},
      {"id": 9, "star1": 5, "star2": 5, "star3": 5, "oneCoinGems": 0}]})");
  }
  // The table and fields outlive the test, so they are emptied for whatever runs next in the same
  // process.
  ~PiggyBankHelperTest() override {
    BankData::Instance().Clear();
    PiggyBankHelper::levelBankGems.clear();
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
  }
  static void SetBank(int level, int gems) {
    Prefs::Instance().SetInt(PrefsKeyDef::CURRENT_BANK_LEVEL, level);
    Prefs::Instance().SetInt(PrefsKeyDef::CURRENT_BANK_GEMS, gems);
  }
};

TEST_F(PiggyBankHelperTest, NewStarsFillUpToTheCapacityAndAFullBankRefuses) {
  SetBank(1, 25);
  std::array<int, 3> coins{};
  // Stars 2 and 3 are new (3 + 4 coins); the bank of capacity 30 takes 5 of them.
  EXPECT_EQ(PiggyBankHelper::GetCurrentBankGemsByAddStar(2, 3, 7, coins), 30);
  EXPECT_EQ(PiggyBankHelper::GetCurrentBankGems(), 30);
  // The flying coins are not cut to what fits: 25 + 7 = 32 is held at 30, yet all 3 + 4 coins fly.
  // Star 1 was earned before and stays 0.
  EXPECT_EQ(coins, (std::array<int, 3>{0, 3, 4}));
  EXPECT_TRUE(PiggyBankHelper::IsFull());

  std::array<int, 3> again{};
  EXPECT_EQ(PiggyBankHelper::GetCurrentBankGemsByAddStar(1, 1, 7, again), -1) << "already full";
  EXPECT_EQ(PiggyBankHelper::GetCurrentBankGems(), 30);
  EXPECT_EQ(again, (std::array<int, 3>{2, 0, 0})) << "the flying coins are still counted";
}

TEST_F(PiggyBankHelperTest, FlyingCoinsDivideByTheCoinsPerFlyingCoinAndNoNewStarOnlyReads) {
  SetBank(2, 10);
  std::array<int, 3> coins{};
  // All three stars are new: 10 + 10 + 20 + 30 = 70, under the level 2 capacity of 110.
  EXPECT_EQ(PiggyBankHelper::GetCurrentBankGemsByAddStar(3, 3, 8, coins), 70);
  // Whole-number division by 4: 10, 20 and 30 give 2, 5 and 7, the remainder being dropped for the
  // flying coins but not for the fill.
  EXPECT_EQ(coins, (std::array<int, 3>{2, 5, 7}));

  // Zero or fewer new stars return the current fill and leave the array untouched.
  for (int addStar : {0, -2}) {
    std::array<int, 3> none{};
    EXPECT_EQ(PiggyBankHelper::GetCurrentBankGemsByAddStar(addStar, 2, 8, none), 70) << addStar;
    EXPECT_EQ(none, (std::array<int, 3>{})) << addStar;
  }
}

TEST_F(PiggyBankHelperTest, BrokenBankDataIsLoggedAndNeverReadOutOfRange) {
  test::LogCapture log;
  SetBank(1, 4);
  std::array<int, 3> coins{};
  EXPECT_EQ(PiggyBankHelper::GetCurrentBankGemsByAddStar(2, 2, 99, coins), 4) << "no row: nothing added";
  EXPECT_EQ(coins, (std::array<int, 3>{}));
  EXPECT_EQ(PiggyBankHelper::GetCurrentBankGemsByAddStar(1, 1, 9, coins), 9) << "oneCoinGems 0";
  EXPECT_EQ(coins[0], 5) << "one coin flies per coin";
  std::array<int, 3> odd{};
  // Five new stars ending at star 4 would span 0 to 4. Stars 1 to 3 alone are paid, so 9 + 2 + 3 +
  // 4 = 18, and the three-element array is not overrun.
  EXPECT_EQ(PiggyBankHelper::GetCurrentBankGemsByAddStar(5, 4, 7, odd), 18) << "only stars 1..3 count";
  // One error for the missing row and one for the zero divisor; the odd star counts log none.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(PiggyBankHelperTest, CapacityPiggyLookAndAnalyticsLevelByBankLevel) {
  struct Case {
    int level, capacity, piggy, statistics;
    bool gold;
  };
  // Levels outside 1 to 4 are covered at both ends: 0 has the capacity of level 1 but piggy look
  // 2, and 9 gives the same results as 4.
  for (const Case c : {Case{0, 30, 2, 1, false}, Case{1, 30, 0, 1, false}, Case{2, 110, 1, 2, true},
                       Case{3, 200, 2, 3, true}, Case{4, 300, 2, 4, true}, Case{9, 300, 2, 4, true}}) {
    SetBank(c.level, 0);
    EXPECT_EQ(PiggyBankHelper::GetTotalGems(), c.capacity) << c.level;
    EXPECT_EQ(PiggyBankHelper::GetPiggyLevel(), c.piggy) << c.level;
    EXPECT_EQ(PiggyBankHelper::GetStatisticsLevel(), c.statistics) << c.level;
    EXPECT_EQ(PiggyBankHelper::IsGoldPiggy(), c.gold) << c.level;
  }
}

TEST_F(PiggyBankHelperTest, ABreakEmptiesTheBankAndMovesItUpALevel) {
  SetBank(1, 30);
  PiggyBankHelper::BankLevelUp();
  EXPECT_TRUE(PiggyBankHelper::levelUpFlag);
  EXPECT_EQ(PiggyBankHelper::GetCurrentBankLevel(), 2);
  EXPECT_EQ(PiggyBankHelper::GetCurrentBankGems(), 0);
  // Capacity follows the new level at once, 30 to 110, so the emptied bank can fill again.
  EXPECT_EQ(PiggyBankHelper::GetTotalGems(), 110);
  EXPECT_FALSE(PiggyBankHelper::IsFull());
}

}  // namespace
}  // namespace bubble
