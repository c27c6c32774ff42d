// The Christmas snow shop in the game scene: its slots as the table and the stored purchases
// make them, a purchase through the slot's button, and the purchases it refuses without spending
// snow.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/ChristmasStoreData.h"
#include "events/christmas/ChristmasActivity.h"
#include "events/christmas/ChristmasStoreDialog.h"
#include "events/christmas/SnowflakesController.h"
#include "tests/events/ChristmasSceneFixture.h"

namespace bubble::test {
namespace {

// The trailing slash lets the helpers below append a path such as "Slot0/Off" directly.
constexpr const char* kShop = "/Canvas/ChristmasStoreDialog/Panel/Slots/";

class ChristmasShop : public ChristmasSceneFixture {
 protected:
  // The store table is one shared instance, and a test here overwrites its row 6. Emptying and
  // loading it again keeps that row from reaching the next test, such as the coin purchase, which
  // needs the table's own row for slot 5.
  void TearDown() override {
    ChristmasStoreData& table = ChristmasStoreData::Instance();
    table.Clear();
    table.LoadData();
    table.InitDictionary();
    ChristmasSceneFixture::TearDown();
  }

  // The counter is added only when no instance exists, and it is hosted by the Map layer, so the
  // game scene must be up. Idle lets the opening finish before a test reads or taps the slots.
  ChristmasStoreDialog* OpenShop() {
    // The Christmas map makes the scene's snow counter; the shop only moves it.
    if (!SnowflakesController::Instance()) SnowflakesController::AddSnowflakesComponent(root->GetLayer("Map")->gameObject());
    ChristmasStoreDialog* shop = ChristmasStoreDialog::Show();
    Idle(root);
    return shop;
  }
  // The snow a player can spend is the collected total less the spent total: GiveSnow(350, 100)
  // leaves 250.
  void GiveSnow(int collected, int spent = 0) {
    christmas.SetSnowTotalCount(collected);
    christmas.SetSnowSpendCount(spent);
  }
  bool Shown(const std::string& path) const { return Active((kShop + path).c_str()); }
  std::string SlotText(const std::string& path) const { return TextAt(kShop + path); }
  int Count(const char* key) const { return Prefs::Instance().GetInt(key, 0); }

  ChristmasActivity& christmas = ChristmasActivity::Instance();
};

TEST_F(ChristmasShop, SlotsShowTheirLimitsAndABuyUsesTheLastPurchaseOfOne) {
  GiveSnow(300);
  // Stored before the shop opens, so that slot 0 is first shown with 2 of its 3 purchases used.
  Prefs::Instance().SetInt(PrefsKeyDef::CHRISTMAS_STORE_ITEM_PREFIX + std::string("0"), 2);
  ASSERT_NE(OpenShop(), nullptr);
  ASSERT_EQ(Current(root), "ChristmasStoreDialog");
  EXPECT_EQ(TextAt("/Canvas/ChristmasStoreDialog/Snowflakes/Num"), "300") << "the snow counter sits above the shop";

  // Slot 0: a half-price bomb, 3 allowed, 2 bought.
  EXPECT_TRUE(Shown("Slot0/Off"));
  EXPECT_EQ(SlotText("Slot0/Limit/Left"), "1");
  EXPECT_EQ(SlotText("Slot0/Limit/Total"), "3");
  EXPECT_FALSE(Shown("Slot0/Infinite"));
  EXPECT_EQ(SlotText("Slot0/Button/Cost"), "120");
  // Slot 3: a full-price bomb without a limit.
  EXPECT_FALSE(Shown("Slot3/Off"));
  EXPECT_FALSE(Shown("Slot3/Limit"));
  EXPECT_TRUE(Shown("Slot3/Infinite"));
  EXPECT_TRUE(Shown("Slot3/Button"));

  const int bombs = Count(PrefsKeyDef::BOMB_COUNT);
  ASSERT_TRUE(TapIn("ChristmasStoreDialog", "Panel/Slots/Slot0/Button"));
  Idle(root);
  EXPECT_EQ(Current(root), "PackGetDialog");
  EXPECT_EQ(Count(PrefsKeyDef::BOMB_COUNT), bombs + 1);
  EXPECT_EQ(christmas.SnowCurrentCount(), 180);
  EXPECT_EQ(TextAt("/Canvas/ChristmasStoreDialog/Snowflakes/Num"), "180") << "the counter follows the spending";
  // This third purchase reaches the limit of 3, so the sold-out mark takes the button's place.
  EXPECT_EQ(Count((PrefsKeyDef::CHRISTMAS_STORE_ITEM_PREFIX + std::string("0")).c_str()), 3);
  EXPECT_TRUE(Shown("Slot0/SoldOut"));
  EXPECT_FALSE(Shown("Slot0/Button"));
  ASSERT_TRUE(TapIn("PackGetDialog", "Panel/btn_ok"));
  Idle(root);
  EXPECT_EQ(Current(root), "ChristmasStoreDialog");

  bool reported = false;
  // Each matching call overwrites the flag, so the last exchange reported decides. The searched
  // text is Chinese for one half-price bomb, the goods of slot 0.
  for (const JavaBridge::Call& call : JavaBridge::Calls())
    if (call.method == "track" && call.args.at(0) == "bubble_xmas_exchange")
      reported = call.args.at(1).find("\"snow_type\":\"一个五折炸弹\"") != std::string::npos;
  EXPECT_TRUE(reported);
}

TEST_F(ChristmasShop, APurchaseIsCheckedBeforeAnySnowIsSpent) {
  ChristmasStoreDialog* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  // Row 6 serves slot 5. Its price of 5 is far below the 500 snow of that case, so the refusal
  // comes from the item and not from the price.
  ChristmasStoreData::Instance().storeItems.Set(6, ChristmasStoreItemData{.item = 7, .sale = 0, .quantity = 0, .snow = 5});
  struct Case {
    const char* what;
    int slot, snowLeft, boughtBefore;
    bool bought;
    int snowAfter;
  };
  // Slot 4 costs 250, so the first two cases stand on either side of the price: 250 pays and
  // leaves 0, while 249 is refused and stays.
  const Case cases[] = {
      {"a beam for all the snow left", 4, 250, 0, true, 0},
      {"too little snow", 4, 249, 0, false, 249},
      {"a sold-out slot, pressed before its button went", 1, 500, 3, false, 500},
      {"an item the shop does not know", 5, 500, 0, false, 500},
      {"a slot without a row", 9, 500, 0, false, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // With 100 already spent, a check against the collected total alone would let 349 pay the
    // price of 250 and fail the second case.
    GiveSnow(c.snowLeft + 100, 100);
    const std::string key = PrefsKeyDef::CHRISTMAS_STORE_ITEM_PREFIX + std::to_string(c.slot);
    Prefs::Instance().SetInt(key, c.boughtBefore);
    JavaBridge::Clear();
    EXPECT_EQ(shop->BuyItem(c.slot), c.bought);
    EXPECT_EQ(christmas.SnowCurrentCount(), c.snowAfter);
    EXPECT_EQ(Count(key.c_str()), c.boughtBefore + (c.bought ? 1 : 0));
    Idle(root);
    if (c.bought) {
      EXPECT_EQ(Current(root), "PackGetDialog");
      bool tab = false;
      for (const JavaBridge::Call& call : JavaBridge::Calls())
        tab |= call.method == "upload103Statistics" && call.args.at(1) == "bubble_xmas_exchange" &&
               call.args.at(2) == "0" && call.args.at(3) == "5";
      EXPECT_TRUE(tab) << "reported with the snow left and tab id slot + 1";
    } else if (c.snowLeft < 250 && c.slot == 4) {
      EXPECT_EQ(Current(root), "NormalTipDialog") << "the tip of too little snow";
    } else {
      EXPECT_EQ(Current(root), "ChristmasStoreDialog");
    }
    // A purchase or a tip leaves a dialog above the shop. Backing out gives the next case the shop
    // on top again.
    while (Current(root) != "ChristmasStoreDialog") {
      root->GetCurrentLayer()->OnBackPressed();
      Idle(root);
    }
  }
}

TEST_F(ChristmasShop, ACoinSlotPaysOneCoinWithTheRewardDialog) {
  GiveSnow(10);
  ChristmasStoreDialog* shop = OpenShop();
  ASSERT_NE(shop, nullptr);
  const int coins = PrefsHelper::Instance().GetCoins();
  // The price here is 2 snow, so 10 leaves 8.
  ASSERT_TRUE(shop->BuyItem(5));
  Idle(root);
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), coins + 1);
  EXPECT_EQ(Current(root), "RewardDialog");
  EXPECT_EQ(christmas.SnowCurrentCount(), 8);
}

}  // namespace
}  // namespace bubble::test
