/*
 * Sells one more boss run for coins. The caller stores the number of buyable runs through
 * SetEnterType before the push, and OnShow turns it into the price that is shown and later
 * charged. Buy reads today's count afresh, takes the coins, records the purchase and closes. The
 * screen beneath then finds the bought run and starts it.
 */
#include "events/boss/BossCountBuyDialog.h"

#include <string>

#include "core/common/KV.h"
#include "core/common/MathHelper.h"
#include "core/prefs/PrefsHelper.h"
#include "economy/CoinsController.h"
#include "economy/PayCountHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "events/boss/BossChallengeActivity.h"
#include "events/boss/BossDecoration.h"
#include "events/boss/NoBossTipDialog.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/CompanySDKID.h"
#include "ui/layers/LayerDef.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

constexpr const char* kShopEntranceCode = "9";
constexpr const char* kNoRunsKey = "Boss_TimesMax";

}  // namespace

// Both values are static, so they can be set without an instance at hand. They keep their last
// values until the next call, and OnShow reads the count, so this has to come before each push.
void BossCountBuyDialog::SetEnterType(int type, int buyCount) {
  enterType = type;
  canBuyCount = buyCount;
}

void BossCountBuyDialog::OnShow() {
  Dialog::OnShow();
  TextLocalizer::Apply(title.get(), "BubbleBuy_Title");
  TextLocalizer::Apply(description.get(), "Boss_BuyTips");
  // Kept in a member so that Buy charges the amount on display, even though it counts the runs
  // again.
  price = MathHelper::GetBuyBossPrice(canBuyCount);
  if (engine::Text* text = priceText.get()) text->SetText(std::to_string(price));
  BossDecoration::ShowLater(*this, spider, "Spider_BossCountBuyDialog");
  TakeCoinCounter();
  ReleaseControl();
}

// Reached when the store closes above the dialog: the coin counter is claimed again, and the
// button guard that Buy took before the push is given back.
void BossCountBuyDialog::OnTranslucentShow() {
  Dialog::OnTranslucentShow();
  TakeCoinCounter();
  ReleaseControl();
}

void BossCountBuyDialog::TakeCoinCounter() {
  CoinsController* coins = CoinsController::Instance();
  if (!coins) return;
  coins->SetParent(gameObject());
  coins->SetStatisticsParam(CoinsController::EnterType::Boss, CoinsController::kNoLevel);
}

void BossCountBuyDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick() || !CanClickButton()) return;
  Dialog::OnClick(go);
  if (go->name() == "Buy") Buy();
  else if (go->name() == "Exit") Dismiss();
}

void BossCountBuyDialog::Buy() {
  BossChallengeActivity& boss = BossChallengeActivity::Instance();
  // The day may have turned, or another screen bought the last run, since the dialog opened:
  // checked before any coin is taken.
  int canBuy = 0;
  boss.GetFreeCount(canBuy);
  if (canBuy <= 0) {
    engine::Log::Warning("Boss challenge: no run is left to buy; no coins are taken");
    Dismiss();
    NoBossTipDialog::Show(kNoRunsKey);
    return;
  }
  // Test and payment in one call. On false no run is recorded, and the dialog stays beneath the
  // store so that Buy can be tapped again with more coins.
  if (!PrefsHelper::Instance().MinusCoins(price, PrefsHelper::CoinMinusType::Boss)) {
    CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, "bubble_shop_enter", "", kShopEntranceCode, "");
    GameSensorsDataHelper::TrackWithLevelInfo("bubble_shop_enter", {KV::New("shop_entrance", std::string(kShopEntrance))});
    PayCountHelper::SetShopEntrance(kShopEntrance);
    GetControl();
    PushLayer(LayerDef::LAYER_STOREDIALOG);
    return;
  }
  // The result is what remains after this purchase, so the difference is its place in the day:
  // with 5 buyable runs and 3 left, 2 is reported.
  const int left = boss.BuyPlayCount();
  const int bought = BossChallengeActivity::kDailyBuyPlays - left;
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, "bubble_demon_extratimes", std::to_string(bought), "", "");
  GameSensorsDataHelper::TrackWithLevelInfo("bubble_demon_extratimes",
                                            {KV::New("extra_number", bought), KV::New("extra_coin", price)});
  // Closing comes last because the screen beneath looks for the bought run as soon as it is back
  // on top.
  Dismiss();
}

}  // namespace bubble
