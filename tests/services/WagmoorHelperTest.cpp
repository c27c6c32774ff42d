// The cash-reward feature's rules: the gate and the unlock thresholds it moves, the cash cap by
// country, the amount texts, the cash levels, the prize table by country, and a prize asked for
// the events that pay cash.

#include "services/sdk/WagmoorHelper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "board/GameView.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/TournamentCashData.h"
#include "core/tables/WagmoorRewardData.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"
#include "services/sdk/CompanySDKInterfaces.h"
#include "services/sdk/CompanySDKInterfacesWagmoor.h"
#include "services/sdk/NativeSdkStandIn.h"
#include "services/sdk/WagmoorSDK.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/services/BridgeFixture.h"

namespace bubble {
namespace {

using ::testing::ElementsAre;

// The helper takes its input from two places: the SDK's answers through the bridge and the values
// cached in the settings store. The functions here set one or the other, so a test can put a
// player in any state without a running SDK.
class WagmoorHelperTest : public test::BridgeFixture {
 protected:
  // The tables belong to the process, not to a test. The derived CashPrizeTest is a suite of its
  // own and runs this again, so each table is cleared before it is loaded.
  static void SetUpTestSuite() {
    WagmoorRewardData::Instance().Clear();
    WagmoorRewardData::Instance().LoadData();
    TournamentCashData::Instance().Clear();
    TournamentCashData::Instance().LoadData();
  }
  static void UserType(const char* type) {
    JavaBridge::SetAnswer(CompanySDKInterfaces::BuySDK::kClass, "getUserType", type);
  }
  static void Cache(const char* key, const std::string& value) { engine::SettingsStore::Shared().SetString(key, value); }
  // Country and currency symbol are set together because the cap depends on the pair. The cash is
  // stored as text.
  static void Player(const char* country, const char* flag, const char* cash) {
    Cache(PrefsKeyDef::WAGMOORSDK_LOCALWAGMOORCOUNTRY, country);
    Cache(PrefsKeyDef::WAGMOORSDK_LOCALWAGMOORCURRENCYFLAG, flag);
    Cache(PrefsKeyDef::WAGMOORSDK_LOCALWAGMOORCASH, cash);
  }
};

TEST_F(WagmoorHelperTest, TheGateFollowsTheAttributedUserTypeAskedEveryTime) {
  EXPECT_FALSE(WagmoorHelper::CanShowWagmoor()) << "no user type answered";
  UserType("-1");
  EXPECT_FALSE(WagmoorHelper::CanShowWagmoor());
  UserType("0");
  EXPECT_TRUE(WagmoorHelper::CanShowWagmoor());
  UserType("7");
  EXPECT_TRUE(WagmoorHelper::CanShowWagmoor());
  // Four checks made four calls, the unanswered one included, so the gate does not remember an
  // earlier answer.
  EXPECT_EQ(JavaBridge::MethodsOf(CompanySDKInterfaces::BuySDK::kClass).size(), 4u);
}

TEST_F(WagmoorHelperTest, TheGateMovesTheEventsUnlockFromLevelFiveToLevelThirty) {
  struct Case {
    const char* userType;
    int order;
    bool unlocks;
  };
  // Orders count from zero, so order 4 is level 5 and order 29 is level 30. Each user type is
  // tried just below and at its own threshold.
  for (const Case& c : {Case{"-1", 3, false}, Case{"-1", 4, true}, Case{"1", 4, false}, Case{"1", 28, false},
                        Case{"1", 29, true}}) {
    UserType(c.userType);
    EXPECT_EQ(GameView::CheckActivityUnlock(c.order), c.unlocks) << c.userType << " at order " << c.order;
  }
}

TEST_F(WagmoorHelperTest, CashIsCappedByCountryAndSymbol) {
  struct Case {
    const char* country;
    const char* flag;
    const char* cash;
    bool capped;
  };
  // The cap itself already counts as reached: 540 is capped and 539.99 is not. The higher Indian
  // cap needs the rupee symbol too, so an Indian player shown dollars is capped at 8 like a US
  // one. Germany with the euro has no cap at 1000.
  const Case cases[] = {
      {"IN", "₹", "539.99", false}, {"IN", "₹", "540", true},  {"US", "$", "8", true},
      {"US", "$", "7.99", false},   {"BR", "R$", "30.5", false}, {"BR", "R$", "31", true},
      {"DE", "€", "1000", false},   {"IN", "$", "8", true},
  };
  for (const Case& c : cases) {
    Player(c.country, c.flag, c.cash);
    EXPECT_EQ(WagmoorHelper::DidPlayerArriveLimitedCash(), c.capped) << c.country << " " << c.flag << " " << c.cash;
    // At the cap, the event is exchanged for the capped one; below it, the event passes through
    // unchanged.
    EXPECT_EQ(WagmoorHelper::CappedEvent(WagmoorHelper::kEventGoldenEgg),
              c.capped ? WagmoorHelper::kEventCapped : WagmoorHelper::kEventGoldenEgg);
  }
  // A fresh, empty store shows the defaults: 0 is under the US cap of 8.
  engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
  EXPECT_FALSE(WagmoorHelper::DidPlayerArriveLimitedCash()) << "nothing cached: US with 0";
}

TEST_F(WagmoorHelperTest, AmountsHaveTwoDecimalsBelowAThousandAndNoneFromThere) {
  struct Case {
    double number;
    const char* text;
  };
  // The choice of format looks at the number before rounding: 999.999 is below a thousand, keeps
  // two decimals and becomes "1000.00". From a thousand on the fraction is cut, so 1234.9 gives
  // "1234". 0.125 is exact in binary and its tie goes up to 0.13, while 1.005 is stored slightly
  // lower and gives 1.00. A negative amount that rounds to zero loses its sign.
  const Case cases[] = {{0.5, "0.50"},      {0, "0.00"},       {8.5, "8.50"},     {999.999, "1000.00"},
                        {1234.9, "1234"},   {1000, "1000"},    {0.125, "0.13"},   {1.005, "1.00"},
                        {-1.5, "-1.50"},    {-0.001, "0.00"},  {2e9, "2000000000"}};
  for (const Case& c : cases) EXPECT_EQ(WagmoorHelper::HandleWagmoorCashStringForDiffrentCountry(c.number), c.text) << c.number;
  test::LogCapture log;
  // Not a number is shown as zero and logged once, so it never reaches the screen as text.
  EXPECT_EQ(WagmoorHelper::HandleWagmoorCashStringForDiffrentCountry(std::numeric_limits<double>::quiet_NaN()), "0.00");
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
  Player("BR", "R$", "3");
  EXPECT_EQ(WagmoorHelper::CashText(12.3), "R$12.30");
}

TEST_F(WagmoorHelperTest, ALevelCarriesCashOnlyWithItsRowAndTheGateOpen) {
  // The shipped table rewards levels 5, 10, ... 60 (orders 4, 9, ...).
  EXPECT_FALSE(WagmoorHelper::DidThisLevelWagmoorLevelRewardValid(4)) << "gate closed";
  // LevelMoneyId looks only at the table, while the validity check also needs the gate. A caller
  // that goes by the id alone would offer cash with the gate closed.
  EXPECT_EQ(WagmoorHelper::LevelMoneyId(4), std::optional<int>(10)) << "the row is there all the same";
  UserType("1");
  EXPECT_TRUE(WagmoorHelper::DidThisLevelWagmoorLevelRewardValid(4));
  EXPECT_FALSE(WagmoorHelper::DidThisLevelWagmoorLevelRewardValid(5));
  // A negative order simply has no row and gives false.
  EXPECT_FALSE(WagmoorHelper::DidThisLevelWagmoorLevelRewardValid(-1));
  EXPECT_EQ(WagmoorHelper::LevelMoneyId(5), std::nullopt);
}

TEST_F(WagmoorHelperTest, ThePrizeRowFollowsTheCachedCountryElseTheUsRow) {
  // A value that no row holds, so the checks below prove that the call writes the symbol.
  std::string flag = "?";
  Player("BR", "R$", "0");
  const TournamentCashData* row = WagmoorHelper::GetCashData(flag);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->country, "BR");
  EXPECT_EQ(flag, "R$");
  // Without a German row the US one is used, and the symbol becomes its dollar sign rather than
  // the cached euro, so amounts and currency stay together.
  Player("DE", "€", "0");
  row = WagmoorHelper::GetCashData(flag);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->country, "US");
  EXPECT_EQ(flag, "$");
}

// A prize asked by an event, with the stand-in playing the SDK in a running world.
class CashPrizeTest : public WagmoorHelperTest {
 protected:
  void SetUp() override {
    WagmoorHelperTest::SetUp();
    world.MakeCurrent();
    NativeSdkStandIn::Script script;
    // User type 1 opens the gate, and 3 is the balance before any prize.
    script.userType = 1;
    script.cash = 3;
    standIn = NativeSdkStandIn::Install(world, script);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Step(1.0 / 60.0);
  }
  engine::World world;
  NativeSdkStandIn* standIn = nullptr;
};

TEST_F(CashPrizeTest, APaidPrizeRefreshesTheCashAndMarksTheMapsCountUp) {
  std::optional<WagmoorHelper::Prize> prize;
  // True means only that the prize was asked for. The result comes through the callback, which
  // writes to a local by reference, so the frames must be stepped before the test ends.
  ASSERT_TRUE(WagmoorHelper::LaunchPrize(WagmoorHelper::kEventGoldenEgg, [&](const WagmoorHelper::Prize& p) { prize = p; }));
  Frames(3);
  ASSERT_TRUE(prize);
  EXPECT_TRUE(prize->paid);
  EXPECT_EQ(prize->treasureType, WagmoorHelper::kTreasureCash);
  EXPECT_EQ(prize->amount, "0.50");
  // 3 from the script plus the prize of 0.50.
  EXPECT_FLOAT_EQ(WagmoorSDK::GetCash(), 3.5f) << "the balance after the prize was fetched";
  EXPECT_TRUE(Prefs::Instance().GetBool(PrefsKeyDef::NEED_PLAY_MAP_WAGMOOR_CASH_ANI, false));

  // The variable still holds the cash prize, so the changed type and amount also show that the
  // callback ran a second time.
  ASSERT_TRUE(WagmoorHelper::LaunchPrize(WagmoorHelper::kEventCoin, [&](const WagmoorHelper::Prize& p) { prize = p; }));
  Frames(3);
  EXPECT_EQ(prize->treasureType, WagmoorHelper::kTreasureCoin);
  EXPECT_EQ(prize->amount, "100");
}

TEST_F(CashPrizeTest, NoPrizeIsAskedWhileTheGateIsClosedOrTheSdkNotReady) {
  bool called = false;
  // The script is changed in place and takes effect at the next question, without a new Install.
  standIn->script.userType = -1;
  EXPECT_FALSE(WagmoorHelper::LaunchPrize(WagmoorHelper::kEventCoin, [&](const WagmoorHelper::Prize&) { called = true; }));
  standIn->script.userType = 1;
  standIn->script.cashSdk = NativeSdkStandIn::Script::CashSdk::Off;
  EXPECT_FALSE(WagmoorHelper::LaunchPrize(WagmoorHelper::kEventCoin, [&](const WagmoorHelper::Prize&) { called = true; }));
  // The closed gate stopped the first request before the cash SDK was asked anything. The second
  // got as far as the readiness question, which accounts for the single call.
  EXPECT_THAT(JavaBridge::MethodsOf(CompanySDKInterfacesWagmoor::Android::kClass), ElementsAre("isSDKReady"));
  standIn->script.cashSdk = NativeSdkStandIn::Script::CashSdk::Failing;
  std::optional<WagmoorHelper::Prize> prize;
  // A failing SDK is still ready, so the launch is accepted. The failure arrives through the
  // callback as an unpaid prize, and the map's count-up is not marked.
  ASSERT_TRUE(WagmoorHelper::LaunchPrize(22, [&](const WagmoorHelper::Prize& p) { prize = p; }));
  Frames(3);
  ASSERT_TRUE(prize);
  EXPECT_FALSE(prize->paid);
  EXPECT_FALSE(Prefs::Instance().GetBool(PrefsKeyDef::NEED_PLAY_MAP_WAGMOOR_CASH_ANI, false));
  // Checked after the frames, so a late callback from either refused launch would be noticed too.
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace bubble
