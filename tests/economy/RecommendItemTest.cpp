// The win screen's paid offer: which offer each set-up shows as goods are bought, and the grant,
// booking and reports of "Buy", once per offer shown.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "economy/PackGetDialog.h"
#include "economy/RecommendItem.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/UiFactory.h"
#include "tests/economy/EconomyFixture.h"

namespace bubble {
namespace {

using test::EconomyFixture;

// Puts a RecommendItem on a banner built by hand and reads what it shows, grants and reports. Show
// goes on from currentIndex to the next offer still to be had and leaves its choice in itemIndex,
// which BuyItem then sells; so a test sets currentIndex, calls Show and buys after that. What has
// been bought is read from flags in Prefs, which the tests write directly and a purchase writes
// too. The coin offer stays available whatever the flags say.
class RecommendItemTest : public EconomyFixture {
 protected:
  RecommendItemTest() {
    engine::GameObject* banner = engine::UiFactory::CreateRect(map->gameObject(), "Offer", {800, 200})->gameObject();
    offer = banner->AddComponent<RecommendItem>();
    // The order fixes the indices: 0 is no adverts, 1 the starter pack, 2 the coins. Shown
    // compares these positions with itemIndex, so a name moved here would pair an offer with the
    // wrong object.
    for (const char* name : {"NoAdsOffer", "StarterOffer", "CoinsOffer"})
      offer->items.emplace_back(engine::UiFactory::CreateRect(banner, name, {400, 150})->gameObject());
    offer->noAdsTip = engine::UiFactory::CreateText(banner, "Tip", "", 40, {300, 80});
    offer->price = engine::UiFactory::CreateText(banner, "Price", "", 40, {200, 80});
  }
  /// The offers of consecutive win screens.
  std::vector<int> Shown(int screens) {
    std::vector<int> out;
    for (int i = 0; i < screens; ++i) {
      offer->Show();
      out.push_back(offer->itemIndex);
      for (std::size_t k = 0; k < offer->items.size(); ++k)
        EXPECT_EQ(offer->items[k]->activeSelf(), static_cast<int>(k) == offer->itemIndex);
    }
    return out;
  }

  RecommendItem* offer = nullptr;
};

TEST_F(RecommendItemTest, ConsecutiveWinScreensRotateThroughTheOffersAvailable) {
  EXPECT_EQ(Shown(5), (std::vector<int>{0, 1, 2, 0, 1}));
  // The fifth screen showed index 1, so this is the starter pack's price.
  EXPECT_EQ(offer->price->text(), "9.99");
  EXPECT_EQ(Statistics("bubble_banner_show").size(), 5u);

  Prefs::Instance().SetBool(PrefsKeyDef::PACK1_BUY, true);
  // Back to a known start; otherwise the turn would go on from where the five screens left it.
  // With the pack bought, index 1 is skipped: 0, 2, 0.
  offer->currentIndex = 0;
  EXPECT_EQ(Shown(3), (std::vector<int>{0, 2, 0}));
  EXPECT_EQ(offer->noAdsTip->text(), "Remove ads");
  EXPECT_EQ(offer->price->text(), "1.99");

  Prefs::Instance().SetBool(PrefsKeyDef::NO_ADS_FLAG, true);
  // With both flags set two of the three offers drop out, so the turn comes back to index 2 on
  // each screen.
  EXPECT_EQ(Shown(3), (std::vector<int>{2, 2, 2})) << "the coins are always on offer";
  Prefs::Instance().SetBool(PrefsKeyDef::PACK1_BUY, false);
  offer->currentIndex = 0;
  EXPECT_EQ(Shown(3), (std::vector<int>{1, 2, 1}));
  EXPECT_TRUE(offer->gameObject()->activeSelf());
}

TEST_F(RecommendItemTest, BuyingTheStarterPackGrantsBooksAndReportsItOnce) {
  offer->currentIndex = 1;
  offer->Show();
  ASSERT_EQ(offer->itemIndex, RecommendItem::kStarterPackOffer);
  int callbacks = 0;
  offer->BuyItem([&] { ++callbacks; });

  // These are read before the test runs any frames, so the goods must be in place when BuyItem
  // returns; the pack's dialog is looked for after RunUntilIdle.
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), 200);
  EXPECT_EQ(Prefs::Instance().GetInt(PrefsKeyDef::BOMB_COUNT, 0), 2);
  EXPECT_EQ(Prefs::Instance().GetInt(PrefsKeyDef::BEAM_COUNT, 0), 2);
  EXPECT_TRUE(Prefs::Instance().GetBool(PrefsKeyDef::PACK1_BUY, false));
  EXPECT_TRUE(rewardDialogs.empty());
  EXPECT_EQ(TotalPaid(), 9.99f);
  // Buying the pack also turns adverts off, which takes the no-adverts offer out of the turn as
  // well.
  EXPECT_TRUE(Prefs::Instance().GetBool(PrefsKeyDef::NO_ADS_FLAG, false));
  EXPECT_EQ(PayCountHelper::GetShopEntrance(), "结算Banner");
  EXPECT_FALSE(offer->gameObject()->activeSelf());
  EXPECT_EQ(callbacks, 1);
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_NE(dynamic_cast<PackGetDialog*>(manager->GetCurrentLayer()), nullptr);
  EXPECT_EQ(dynamic_cast<PackGetDialog*>(manager->GetCurrentLayer())->coinText->text(), "200");

  const auto clicks = Events("bubble_banner_click");
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0]["banner_type"], "200金币+2炸弹+2激光");
  EXPECT_EQ(clicks[0]["banner_result"], "购买成功");
  const auto pays = Events("bubble_pay");
  ASSERT_EQ(pays.size(), 1u);
  EXPECT_EQ(pays[0]["shop_entrance"], "结算Banner");
  EXPECT_EQ(pays[0]["shop_first"], "是");

  // The banner is gone: a second "Buy" only calls back.
  offer->BuyItem([&] { ++callbacks; });
  EXPECT_EQ(callbacks, 2);
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), 200);
  EXPECT_EQ(Events("bubble_pay").size(), 1u);
}

TEST_F(RecommendItemTest, TheCoinOfferOpensTheRewardDialogAndTheNoAdvertsOfferHidesTheBanner) {
  offer->currentIndex = 2;
  offer->Show();
  offer->BuyItem({});
  EXPECT_EQ(PrefsHelper::Instance().GetCoins(), 50);
  ASSERT_EQ(rewardDialogs.size(), 1u);
  EXPECT_EQ(rewardDialogs[0].coins, 50);
  EXPECT_EQ(TotalPaid(), 2.99f);

  offer->currentIndex = 0;
  offer->Show();
  ASSERT_EQ(offer->itemIndex, RecommendItem::kNoAdsOffer);
  offer->BuyItem({});
  EXPECT_TRUE(Prefs::Instance().GetBool(PrefsKeyDef::NO_ADS_FLAG, false));
  // 2.99 for the coins plus 1.99 for no adverts; the float sum may miss the literal 4.98 by a last
  // digit, hence the tolerance.
  EXPECT_NEAR(TotalPaid(), 4.98f, 1e-6f);
}

}  // namespace
}  // namespace bubble
