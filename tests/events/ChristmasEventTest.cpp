// The Christmas event on an injected clock: its unlock rule, its edition's time rule, the first
// refresh of the edition, snow per star of a won event level and spending snow.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/GameData.h"
#include "core/prefs/PrefsHelper.h"
#include "core/tables/ChristmasLevelData.h"
#include "engine/Resources.h"
#include "events/christmas/ChristmasActivity.h"
#include "services/sdk/CompanySDKInterfaces.h"
#include "tests/events/EventClockFixture.h"

namespace bubble::test {
namespace {

using ::testing::HasSubstr;

// Sets the clock, the highest unlocked order and the stored snow, calls the ChristmasActivity
// singleton, and compares what it returns with what it leaves in the prefs. InitActivity is
// central: it yields the seconds left, stores the edition's start and resets the snow for a new
// edition. The singleton and the level table outlive a test, so the constructor and destructor
// reload the settings, and the test that swaps the table loads its own data again.
class ChristmasEvent : public EventClockFixture {
 protected:
  ChristmasEvent() {
    engine::Resources::Shared().SetRoot(engine::Resources::DefaultRoot("", nullptr));
    christmas.LoadSettings();
    christmas.snowLevelCount = 0;
    GameData::Instance().christmasLevel = false;
    // Without the cash feature the event opens at order 10 instead of 30; the tests that call
    // Unlock(10) rely on this.
    ShowCashFeature(false);
  }
  ~ChristmasEvent() override {
    christmas.LoadSettings();
    GameData::Instance().christmasLevel = false;
  }

  static void ShowCashFeature(bool shown) {
    JavaBridge::SetAnswer(CompanySDKInterfaces::BuySDK::kClass, "getUserType", shown ? "1" : "-1");
  }
  static void Unlock(int maxOrder) { PrefsHelper::SetMaxUnlockedLevelId(maxOrder); }

  ChristmasActivity& christmas = ChristmasActivity::Instance();
};

TEST_F(ChristmasEvent, TheUnlockRuleIsTheOnlyWriterOfItsFlag) {
  struct Case {
    bool cash;
    int maxOrder;
    bool locked;
  };
  // Tries each threshold one below and exactly on it: 29 and 30 with the cash feature, 9 and 10
  // without.
  for (const Case& c : {Case{true, 29, true}, Case{true, 30, false}, Case{false, 9, true}, Case{false, 10, false}}) {
    SCOPED_TRACE(testing::Message() << "cash " << c.cash << ", highest order " << c.maxOrder);
    ShowCashFeature(c.cash);
    Unlock(c.maxOrder);
    // A flag set by anything else is put right at the next refresh.
    prefs.SetBool(PrefsKeyDef::CHRISTMAS_UNLOCK, c.locked);
    // Has to run before the flag is read, because this call rewrites it: with cash and order 29
    // the flag starts true and must end false.
    EXPECT_EQ(christmas.ActivityLocked(), c.locked);
    EXPECT_EQ(prefs.GetBool(PrefsKeyDef::CHRISTMAS_UNLOCK, false), !c.locked);
  }
  // Inside the Christmas map the highest unlocked order is the map's own.
  ShowCashFeature(true);
  // Order 3 is under both thresholds, yet the event must stay open while the hook reports the
  // Christmas map.
  Unlock(3);
  PrefsHelper::hooks.christmasMode = [] { return true; };
  EXPECT_FALSE(christmas.ActivityLocked());
  PrefsHelper::hooks.christmasMode = [] { return false; };
}

TEST_F(ChristmasEvent, TheEditionRunsFourteenDaysFromItsDate) {
  Unlock(10);
  const std::int64_t start = DaySeconds(2019, 12, 18);
  struct Case {
    std::int64_t now, remain;
  };
  // Before the start the result is a plain -1; from the start on it is end minus now and may fall
  // below zero. 1 January is exactly 14 days after 18 December and gives 0, which HasOpen already
  // counts as closed.
  for (const Case& c : {Case{start - 60, -1}, Case{start, 14 * kDay}, Case{start + kDay + 5, 13 * kDay - 5},
                        Case{DaySeconds(2020, 1, 1), 0}, Case{DaySeconds(2020, 1, 2), -kDay}}) {
    SetNow(c.now);
    EXPECT_EQ(christmas.InitActivity(), c.remain) << c.now - start;
    EXPECT_EQ(christmas.HasOpen(), c.remain > 0);
  }
  EXPECT_EQ(prefs.GetString(PrefsKeyDef::CHRISTMAS_START_TIME, ""), std::to_string(start));
  // Locked: -1 and no start written.
  prefs.RemoveKey(PrefsKeyDef::CHRISTMAS_START_TIME);
  Unlock(2);
  EXPECT_EQ(christmas.InitActivity(), -1);
  EXPECT_FALSE(engine::SettingsStore::Shared().HasKey(PrefsKeyDef::CHRISTMAS_START_TIME));
}

TEST_F(ChristmasEvent, TheSettingMovesTheEditionAndABrokenOneKeepsTheDefault) {
  Unlock(10);
  SetNow(DaySeconds(2026, 12, 20) + kHour);
  // A start stored by an older version goes once.
  prefs.SetString(PrefsKeyDef::CHRISTMAS_START_TIME, "12345");
  christmas.startTime = {2026, 12, 18};
  // 2 days and 1 hour have passed since 18 December, and 14 days less that is 12 days minus 1
  // hour.
  EXPECT_EQ(christmas.InitActivity(), 12 * kDay - kHour);
  EXPECT_TRUE(prefs.GetBool(PrefsKeyDef::VERSION_1_0_9_CHRISTMAS, false));
  // A later setting of the date moves the stored start with it.
  christmas.startTime = {2026, 12, 19};
  EXPECT_EQ(christmas.InitActivity(), 13 * kDay - kHour);
  EXPECT_EQ(prefs.GetString(PrefsKeyDef::CHRISTMAS_START_TIME, ""), std::to_string(DaySeconds(2026, 12, 19)));

  // The shipped setting is the first edition's.
  christmas.LoadSettings();
  EXPECT_EQ(christmas.startTime, (std::array<int, 3>{2019, 12, 18}));
  EXPECT_EQ(christmas.durationDay, 14);
}

TEST_F(ChristmasEvent, TheFirstRefreshOfTheEditionStartsTheSnowAtZero) {
  Unlock(10);
  christmas.SetSnowTotalCount(300);
  christmas.SetSnowSpendCount(100);
  SetNow(DaySeconds(2019, 12, 20));
  ASSERT_GT(christmas.InitActivity(), 0);
  EXPECT_EQ(christmas.SnowTotalCount(), 0);
  EXPECT_EQ(christmas.SnowSpendCount(), 0);
  EXPECT_TRUE(prefs.GetBool(PrefsKeyDef::CHRISTMAS_REWARD_FLAG, false));
  // A total other than 0 makes a second reset visible.
  christmas.SetSnowTotalCount(40);
  christmas.InitActivity();
  EXPECT_EQ(christmas.SnowTotalCount(), 40) << "later refreshes change nothing";
}

TEST_F(ChristmasEvent, AWonLevelPaysSnowByItsStarsAndItsFirstWinOnce) {
  ChristmasLevelData& table = ChristmasLevelData::Instance();
  table.Clear();
  table.LoadFromText(R"({"excel":[{"id": 20001, "level": 20001, "first": 50, "snow1": 10, "snow2": 20, "snow3": 30},
                                  {"id": 20002, "level": 20002, "first": 0, "snow1": 1, "snow2": 2, "snow3": 3}]})");
  table.InitDictionary();
  christmas.SetSnowTotalCount(100);
  christmas.SetSnowSpendCount(40);

  // The row's level is one above the order: order 20000 reads level 20001, whose two-star snow of
  // 20 and first-win snow of 50 make 70.
  EXPECT_EQ(christmas.AddLevelSnow(20000, 2), 20 + 50);
  EXPECT_EQ(christmas.snowLevelCount, 70);
  EXPECT_EQ(christmas.SnowTotalCount(), 170);
  // 60 is the balance before the payment, 100 collected less 40 spent; 70 is the payment.
  // ElementsAre also demands that a single record was sent.
  EXPECT_THAT(Statistics("bubble_xmas_snow"), testing::ElementsAre(HasSubstr("|bubble_xmas_snow|60|70|20001|")));
  EXPECT_EQ(christmas.AddLevelSnow(20000, 3), 30) << "the first-win snow is paid once";
  EXPECT_EQ(christmas.AddLevelSnow(20000, 0), 0) << "no star, no star snow";
  EXPECT_EQ(christmas.AddLevelSnow(20001, 1), 1);
  EXPECT_EQ(christmas.AddLevelSnow(20005, 3), 0) << "an order without a row";
  EXPECT_EQ(christmas.AddLevelSnow(5, 3), 0) << "no event level";
  // 170 + 30 + 0 + 1; the two orders without a payment add nothing.
  EXPECT_EQ(christmas.SnowTotalCount(), 201);

  EXPECT_TRUE(ChristmasActivity::IsChristmasLevel(20029));
  EXPECT_FALSE(ChristmasActivity::IsChristmasLevel(20030));
  EXPECT_FALSE(ChristmasActivity::IsChristmasLevel(19999));

  table.Clear();
  table.LoadData();
  table.InitDictionary();
}

TEST_F(ChristmasEvent, SpendingNeedsTheSnowLeft) {
  struct Case {
    int collected, spent, price;
    bool paid;
    int spentAfter;
  };
  // The balance is collected less spent: 120 - 80 = 40 cannot pay 50, while 130 - 80 = 50 pays it
  // exactly and lifts the spent count to 130. A price of 0 succeeds and changes nothing; a
  // negative price is refused, so it cannot lower the spent count.
  for (const Case& c : {Case{120, 80, 50, false, 80}, Case{130, 80, 50, true, 130}, Case{130, 80, 0, true, 80},
                        Case{130, 80, -5, false, 80}}) {
    christmas.SetSnowTotalCount(c.collected);
    christmas.SetSnowSpendCount(c.spent);
    EXPECT_EQ(christmas.TrySpendSnow(c.price), c.paid) << c.collected << " " << c.price;
    EXPECT_EQ(christmas.SnowSpendCount(), c.spentAfter);
  }
  EXPECT_EQ(christmas.SnowCurrentCount(), 50);
}

}  // namespace
}  // namespace bubble::test
