// The coin store: each good's grant and its booking, packs going to the launcher of a running
// level or to the stored stock, the purchase reports, one grant per press however fast the taps,
// the Christmas daily pack's next midnight, and the pack-received dialog's rows.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/common/GameConfig.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "economy/PackGetDialog.h"
#include "economy/StoreDialog.h"
#include "engine/Clock.h"
#include "engine/ManualClock.h"
#include "engine/GameObject.h"
#include "launcher/Emitter.h"
#include "tests/economy/EconomyFixture.h"

namespace bubble {
namespace {

using test::EconomyFixture;
using test::kEconomyStartMillis;

// Opens the store before each test and drives it from outside. The world, layer manager, coin
// counter and recorded reports come from the base fixture, so a test compares what a press left in
// the preferences, the reports and the layers.
class StoreDialogTest : public EconomyFixture {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so the tests use `store` without
    // checking it for null.
    store = OpenStore();
    ASSERT_NE(store, nullptr);
  }
  /// A press handed to the store as its button would.
  void Press(const std::string& name) {
    // Calls OnClick directly, without hit testing or the button's click animation, so a grant can
    // be read on the next line with no frames stepped. The ASSERT leaves only this helper: with a
    // missing button the test has failed but still runs on.
    engine::GameObject* button = FindButton(name);
    ASSERT_NE(button, nullptr) << name;
    store->OnClick(button);
  }
  engine::GameObject* FindButton(const std::string& name) const {
    // Searches the whole tree below the store and takes the first match, or returns null when
    // there is none. Tests can therefore name a button without its path.
    std::vector<engine::GameObject*> found;
    Collect(store->gameObject(), name, found);
    return found.empty() ? nullptr : found.front();
  }
  static void Collect(engine::GameObject* at, const std::string& name, std::vector<engine::GameObject*>& out) {
    // The tag must match as well, so an object that shares the name but is no button is passed
    // over. A parent is added before its children, which makes the outermost match the front one.
    if (at->name() == name && at->tag() == "Button") out.push_back(at);
    for (const auto& child : at->children()) Collect(child.get(), name, out);
  }
  // Null whenever the top layer is something else, which is how callers tell that no pack dialog
  // is showing.
  PackGetDialog* PackDialog() const { return dynamic_cast<PackGetDialog*>(manager->GetCurrentLayer()); }
  /// Closes the pack dialog a pack opened over the store.
  void ClosePackDialog() {
    // The dialog becomes the current layer only once the store's work has settled, so the first
    // run must precede the lookup. The second run lets the closing finish, so the store is on top
    // again for the next press.
    ASSERT_TRUE(RunUntilIdle());
    ASSERT_NE(PackDialog(), nullptr);
    TapIn(PackDialog(), "Panel/btn_ok");
    ASSERT_TRUE(RunUntilIdle());
  }
  // A key that was never written reads as 0, the same as an empty stock.
  static int Stored(const char* key) { return Prefs::Instance().GetInt(key, 0); }

  StoreDialog* store = nullptr;
};

TEST_F(StoreDialogTest, EachCoinPackGrantsItsCoinsAndIsBookedOnce) {
  struct Pack {
    const char* button;
    int coins;
    float price;
  };
  const std::vector<Pack> packs{{"1", 15, 0.99f},   {"2", 50, 2.99f},    {"3", 160, 8.99f},
                                {"4", 400, 17.99f}, {"5", 1200, 49.99f}, {"6", 2500, 94.99f}};
  // Running sums, not reset between packs: the balance goes 15, 65, 225, 625, 1825, 4325. The
  // price is added up as a float in buying order because EXPECT_EQ compares it bit for bit, and
  // another order or type could differ in the last digits.
  int balance = 0;
  float total = 0.f;
  for (const Pack& pack : packs) {
    Press(pack.button);
    balance += pack.coins;
    total += pack.price;
    const std::string id = std::string("glenmarrow.iap") + pack.button;
    EXPECT_EQ(PrefsHelper::Instance().GetCoins(), balance) << id;
    ASSERT_FALSE(rewardDialogs.empty());
    EXPECT_EQ(rewardDialogs.back().coins, pack.coins) << id;
    EXPECT_FALSE(rewardDialogs.back().video);
    EXPECT_EQ(TotalPaid(), total) << id;
    EXPECT_TRUE(PayCountHelper::HasBuyID(id));
    const auto gains = Events("bubble_coin_get");
    ASSERT_FALSE(gains.empty());
    // For the second pack the balance is 65 and the grant 50, so the report must say 15.
    EXPECT_EQ(gains.back()["coin_remain"], balance - pack.coins) << "the balance before the grant";
    EXPECT_EQ(gains.back()["get_number"], pack.coins);
    const auto pays = Events("bubble_pay");
    ASSERT_FALSE(pays.empty());
    // The coin report and the payment report of one purchase carry the same id, which ties them
    // together.
    EXPECT_EQ(pays.back()["get_id"], gains.back()["get_id"]);
    EXPECT_EQ(pays.back()["shop_result"], "成功");
  }
  // The loop looks only at the newest entry of each list. A purchase booked twice with equal data
  // would pass there and shows up only in these counts.
  EXPECT_EQ(rewardDialogs.size(), packs.size());
  EXPECT_EQ(Events("bubble_pay").size(), packs.size());
  EXPECT_EQ(Statistics("bubble_pay_total").size(), packs.size());
  EXPECT_EQ(Text(counter->gameObject(), "Num"), std::to_string(balance));
}

TEST_F(StoreDialogTest, TheStarterPackOutsideALevelFillsTheStoredStockAndLeavesTheStore) {
  // A real tap on the button inside its item, not a direct OnClick, so the path from input to
  // grant is covered too.
  TapIn(store, "Panel/Pack1Item/Pack1");
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), 200);
  EXPECT_EQ(Stored(PrefsKeyDef::BOMB_COUNT), 2);
  EXPECT_EQ(Stored(PrefsKeyDef::BEAM_COUNT), 2);
  EXPECT_TRUE(Prefs::Instance().GetBool(PrefsKeyDef::PACK1_BUY, false));
  EXPECT_TRUE(rewardDialogs.empty()) << "a pack shows its own dialog";
  EXPECT_EQ(TotalPaid(), 9.99f);
  EXPECT_TRUE(Prefs::Instance().GetBool(PrefsKeyDef::NO_ADS_FLAG, false)) << "9.99 passes the advert threshold";

  // The grant was readable straight after the tap, but the dialog is looked up only after the
  // world has gone idle.
  ASSERT_TRUE(RunUntilIdle());
  PackGetDialog* pack = PackDialog();
  ASSERT_NE(pack, nullptr);
  EXPECT_EQ(pack->coinText->text(), "200");
  // A row is the parent object of its text, so whether it is shown is read one level up. The pack
  // holds coins, bombs and beams, which leaves the hammer and money rows hidden.
  EXPECT_TRUE(pack->coinText->gameObject()->parent()->activeSelf());
  EXPECT_TRUE(pack->bombText->gameObject()->parent()->activeSelf());
  EXPECT_TRUE(pack->beamText->gameObject()->parent()->activeSelf());
  EXPECT_FALSE(pack->hammerText->gameObject()->parent()->activeSelf());
  EXPECT_FALSE(pack->moneyText->gameObject()->parent()->activeSelf());
  EXPECT_TRUE(store->pack1Item->activeSelf()) << "the store refreshes its items once it is on top again";

  TapIn(pack, "Panel/btn_ok");
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(manager->IsCurrentLayer("StoreDialog"));
  EXPECT_FALSE(store->pack1Item->activeSelf());
  // The advert item goes too although that good was never pressed: the pack's price already set
  // the no-adverts flag checked above.
  EXPECT_FALSE(store->NoAdsItem->activeSelf());
  EXPECT_TRUE(store->CanClickButton());
}

TEST_F(StoreDialogTest, PacksBoughtOverARunningLevelGoToTheLaunchersStock) {
  // Must be stored before the launcher is set up, which takes its starting count from here. The
  // pack's two bombs then make 1 + 2 = 3, which a launcher starting from zero would not show.
  Prefs::Instance().SetInt(PrefsKeyDef::BOMB_COUNT, 1);
  engine::GameObject* board = world.CreateObject("Emitter");
  Emitter* launcher = board->AddComponent<Emitter>();
  launcher->InitParam(20);
  ASSERT_EQ(launcher->BombCount(), 1);

  Press("Pack1");
  EXPECT_EQ(launcher->BombCount(), 3);
  EXPECT_EQ(launcher->BeamCount(), 2);
  EXPECT_EQ(Stored(PrefsKeyDef::BOMB_COUNT), 3) << "the launcher writes its counts through";
  EXPECT_EQ(Stored(PrefsKeyDef::BEAM_COUNT), 2);

  // Kinds that are no boosters change nothing.
  launcher->SetSpecialBubbleCount(2, 5, false);
  launcher->SetSpecialBubbleCount(3, 5, false);
  // The 5 is 3 bombs plus 2 beams, not the 5 passed to the two calls above.
  EXPECT_EQ(launcher->BombCount() + launcher->BeamCount() + launcher->PinwheelCount() + launcher->BrushCount(), 5);
}

TEST_F(StoreDialogTest, NoAdvertsGoodSwitchesAdvertsOffAndLeavesTheStore) {
  Press("NoAds");
  EXPECT_TRUE(Prefs::Instance().GetBool(PrefsKeyDef::NO_ADS_FLAG, false));
  // Checked without stepping a frame or closing a dialog: with nothing opened on top, the item
  // disappears within the press itself.
  EXPECT_FALSE(store->NoAdsItem->activeSelf());
  EXPECT_EQ(TotalPaid(), 1.99f);
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), 0);
}

TEST_F(StoreDialogTest, OnlyTheFirstGrantIsReportedAsFirstPurchase) {
  Press("2");
  Press("NoAds");
  // This report lists both purchases, the next one only the first. The adverts good is reported as
  // "8", not by its button name.
  EXPECT_EQ(Statistics("bubble_pay_buy"),
            (std::vector<std::vector<std::string>>{{"2", "1", ""}, {"8", "1", ""}}));
  EXPECT_EQ(Statistics("bubble_first_buy"), (std::vector<std::vector<std::string>>{{"2", "1", ""}}));
  const auto analytics = AnalyticsEvents();
  // Two events for two purchases: the first purchase is sent under its own name instead of the
  // ordinary one, not in addition to it.
  ASSERT_EQ(analytics.size(), 2u);
  EXPECT_EQ(analytics[0].first, "first_purchased");
  EXPECT_EQ(analytics[0].second, (nlohmann::json{{"level_id", 0}, {"item_type", "2"}, {"trigger", 1}}));
  EXPECT_EQ(analytics[1].first, "purchased");
  EXPECT_EQ(analytics[1].second, (nlohmann::json{{"level_id", 0}, {"item_type", "8"}, {"trigger", 1}}));
  // Clicks are counted in a report of their own, one for each press.
  EXPECT_EQ(Statistics("bubble_pay_click").size(), 2u);
}

TEST_F(StoreDialogTest, OneGrantPerPressHoweverFastTheTaps) {
  // Taps while the first one's click animation runs are no presses of their own.
  engine::GameObject* button = FindButton("1");
  StepFrames(1);
  // Four taps two frames apart all fall into the first tap's animation. The 30 frames after the
  // loop give a wrongly accepted tap time to grant, which would make the balance 30 or more
  // instead of 15.
  for (int tap = 0; tap < 4; ++tap) {
    stage.events().TapAt(engine::EventSystem::ScreenPointOf(*button));
    StepFrames(2);
  }
  StepFrames(30);
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), 15);
  EXPECT_EQ(TotalPaid(), 0.99f);

  // A press that arrives while a grant runs (here from inside the grant's own coin write) is
  // refused rather than granted and booked a second time.
  Prefs::Instance().AddOnValueChangeListener(PrefsKeyDef::COINS_NUM, [this, button](const std::string&) {
    store->OnClick(button);
  });
  Press("1");
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), 30);
  EXPECT_EQ(TotalPaid(), 0.99f + 0.99f);
  EXPECT_EQ(Events("bubble_pay").size(), 2u);
  EXPECT_TRUE(store->CanClickButton()) << "nothing opened over the store, so it takes the next press";
}

TEST_F(StoreDialogTest, UnknownButtonsAndExitGrantNothing) {
  // The title is no good, yet OnClick accepts any object. The click is still reported, as good
  // "0", while nothing is paid or granted.
  engine::GameObject* title = store->gameObject()->Find("Panel/Title");
  store->OnClick(title);
  EXPECT_EQ(Statistics("bubble_pay_click"), (std::vector<std::vector<std::string>>{{"0", "1", ""}}));
  EXPECT_TRUE(Events("bubble_pay").empty());
  EXPECT_EQ(TotalPaid(), 0.f);

  Press("Exit");
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_TRUE(manager->IsCurrentLayer("Map"));
  EXPECT_TRUE(Statistics("bubble_storebonus_show").empty()) << "no free-coin offer is made yet";
}

TEST_F(StoreDialogTest, TheChristmasDailyPackLastsUntilTheNextMidnight) {
  const std::int64_t day = engine::Clock::FromCalendar({2024, 12, 24, 0, 0, 0});
  // Times are in seconds. 23:59 is 86340 seconds into the day and leaves 60, while 00:01 leaves
  // 86340; both give the same midnight.
  EXPECT_EQ(StoreDialog::NextMidnight(day + 23 * 3600 + 59 * 60), day + 86400) << "one minute later";
  EXPECT_EQ(StoreDialog::NextMidnight(day + 60), day + 86400) << "almost a day later";

  Press("PackChristmasDaily");
  const std::int64_t now = kEconomyStartMillis / 1000;  // 2024-03-10 12:00
  // The test starts at noon, so taking off 12 hours gives today's midnight and adding 86400
  // seconds the next one. It is stored as decimal text, not as a number.
  EXPECT_EQ(Prefs::Instance().GetString(PrefsKeyDef::PACK_CHRISTMAS_DAILY_BUY, ""),
            std::to_string(now - 12 * 3600 + 86400));
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), 50);
  EXPECT_EQ(Stored(PrefsKeyDef::BOMB_COUNT), 1);
  // The pack dialog lies over the store, which takes the next press only when it is on top again.
  ClosePackDialog();
  Press("PackChristmas");
  EXPECT_TRUE(Prefs::Instance().GetBool(PrefsKeyDef::PACK_CHRISTMAS_BUY, false));
  EXPECT_EQ(Stored(PrefsKeyDef::BEAM_COUNT), 5);
}

TEST_F(StoreDialogTest, ThePackDialogShowsOnlyTheRowsThatHoldSomething) {
  struct Case {
    std::vector<int> rewards;
    std::vector<std::string> texts;
    // The order matches the `texts` list built below, as the two are compared by index.
    std::vector<bool> rows;  // coin, bomb, beam, hammer, money
    bool coinEffect;
  };
  // Rewards are ordered coin, bomb, beam, hammer, and the first text is the money. An empty list
  // is not a list of zeros: it leaves the first three rows shown, while an explicit 0 hides its
  // row. A missing hammer or money entry hides that row.
  const std::vector<Case> cases{
      {{}, {}, {true, true, true, false, false}, true},
      {{0, 1, 1}, {}, {false, true, true, false, false}, false},
      {{10, 0, 0, 3}, {"$1.50"}, {true, false, false, true, true}, true},
  };
  for (const Case& c : cases) {
    PackGetDialog* pack = PackGetDialog::Show(c.rewards, c.texts);
    ASSERT_NE(pack, nullptr);
    StepFrames(30);  // past the coin effect's delay
    const std::vector<engine::Text*> texts{pack->coinText.get(), pack->bombText.get(), pack->beamText.get(),
                                           pack->hammerText.get(), pack->moneyText.get()};
    for (std::size_t i = 0; i < texts.size(); ++i)
      EXPECT_EQ(texts[i]->gameObject()->parent()->activeSelf(), c.rows[i]) << "row " << i;
    // The effect goes with the coin row: it stays off for a pack with 0 coins.
    EXPECT_EQ(pack->coinEffect->activeSelf(), c.coinEffect);
    ASSERT_TRUE(RunUntilIdle());
    // The close button is used here where other tests use OK. The dialog must be gone before the
    // next case shows its own.
    TapIn(pack, "Panel/btn_close");
    ASSERT_TRUE(RunUntilIdle());
  }
  EXPECT_TRUE(manager->IsCurrentLayer("StoreDialog"));
}

TEST(StoreChristmasGoods, OfferedOnlyInTheChristmasBuildBeforeTheSecondOfJanuary2020) {
  struct Case {
    bool christmasBuild;
    std::int64_t utcMillis;
    bool offered;
  };
  constexpr std::int64_t kNewYearsEve2019 = 1577793600000;  // 2019-12-31 12:00 UTC
  // Midnight UTC exactly, so this case pins the limit itself: the goods are already gone at that
  // millisecond.
  constexpr std::int64_t kSecondOfJanuary2020 = 1577923200000;
  for (const Case& c : {Case{true, kNewYearsEve2019, true}, Case{true, kSecondOfJanuary2020, false},
                        Case{false, kNewYearsEve2019, false}}) {
    engine::Clock::Install(std::make_unique<engine::ManualClock>(c.utcMillis));
    GameConfig::christamas_version = c.christmasBuild;
    EXPECT_EQ(StoreDialog::ChristmasGoodsOffered(), c.offered) << c.christmasBuild << " " << c.utcMillis;
  }
  // The build flag and the clock are global and outlive the test. The loop uses EXPECT, not
  // ASSERT, so a failing case still reaches these resets.
  GameConfig::christamas_version = false;
  engine::Clock::Install(nullptr);
}

}  // namespace
}  // namespace bubble
