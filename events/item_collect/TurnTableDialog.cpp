/*
 * Runs one showing of the wheel as a series of paid spins ended by a collect. OnShow resets the
 * showing's state, OnClick takes control and hands over to Spin or Collect, and Spin stores the
 * drawn sector in currentIndex before starting the wheel. The wheel's end callback, OnRotateEnd,
 * applies that sector to rates or currentRate, raises the price and releases control for the next
 * click. Collect writes the result to the event and schedules the win screen; the collected flag
 * keeps it to once per showing.
 */
#include "events/item_collect/TurnTableDialog.h"

#include <string>

#include "core/common/GameData.h"
#include "core/common/KV.h"
#include "core/common/PlayAnalytics.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "economy/CoinsController.h"
#include "economy/PayCountHelper.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "events/RankListController.h"
#include "events/RankListPanel.h"
#include "events/item_collect/ItemCollectActivity.h"
#include "events/item_collect/ProbabilityHelper.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/CompanySDKID.h"
#include "ui/layers/LayerDef.h"
#include "ui/layers/LayerManager.h"
#include "ui/widgets/AutoScale.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

constexpr const char* kHideEffects = "HideEffects";
constexpr const char* kShowWinScreen = "ShowWinScreen";
constexpr const char* kRewardState = "Reward";
constexpr const char* kShopEntrance = "转盘金币不足";
constexpr const char* kShopEntranceCode = "8";

void Statistic(const std::string& code, const std::string& object, const std::string& entrance, const std::string& tab) {
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, code, object, entrance, tab);
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.get()) t->SetText(value);
}

}  // namespace

void TurnTableDialog::Awake() {
  Dialog::Awake();
  // The returned token is kept because OnDestroy needs it to unsubscribe; the callback captures
  // this and must not outlive the dialog.
  if (RotateController* wheel = controller.get()) rotateEnd = wheel->SubscribeRotateEnd([this] { OnRotateEnd(); });
  HideEffects();
  if (RankListPanel* panel = rankList.get()) {
    if (auto* rt = panel->gameObject()->GetComponent<engine::RectTransform>()) {
      const float scale = AutoScale::GetWidthScale();
      // A width scale of 0.5 gives a width of 2160; the guard avoids dividing by zero.
      if (scale > 0.f) rt->SetSizeDelta({kReferenceWidth / scale, rt->sizeDelta().y});
    }
  }
}

void TurnTableDialog::OnDestroy() {
  if (RotateController* wheel = controller.get()) wheel->UnsubscribeRotateEnd(rotateEnd);
  Dialog::OnDestroy();
}

void TurnTableDialog::SetPrice(int coins) {
  price = coins;
  SetText(priceText, std::to_string(coins));
}

void TurnTableDialog::OnShow() {
  Dialog::OnShow();
  levelOrder = PrefsHelper::Instance().GetCurrentLevelId();
  currentLevel = GameData::Instance().OrderToLevel(levelOrder + 1);
  CoinsController::ShowOn(gameObject(), CoinsController::EnterType::Collect, currentLevel + 1);

  // Doubling alters rates in place, so a new showing has to start again from the constant table.
  rates = kRates;
  currentRate = 1;
  currentScorpionNum = ItemCollectActivity::Instance().levelCollectCount;
  SetText(scorpionNumText, std::to_string(currentScorpionNum));
  if (RotateController* wheel = controller.get()) wheel->InitEulerAngle();
  spinCounter = 1;
  upRateLimit = PayCountHelper::GetPayCount() > 0.f ? kPayerUpWeight : 0;
  SetPrice(kFirstPrice);
  collected = false;
  // A win screen still pending from an earlier showing would otherwise dismiss this one.
  CancelInvoke(kShowWinScreen);
  HideEffects();

  TextLocalizer::Apply(title.get(), "Scorpions_Turntable_Title");
  TextLocalizer::Apply(btnCollect.get(), "Scorpions_btn_Collect");
  TextLocalizer::Apply(btnSpin.get(), "Scorpions_btn_Spin");
  ShowRates();
  ShowTotals();
  Statistic("bubble_collect_value", std::to_string(currentScorpionNum), "", std::to_string(currentLevel + 1));
  if (RankListPanel* panel = rankList.get()) panel->ShowRankList(true);
  ReleaseControl();
}

void TurnTableDialog::OnTranslucentShow() {
  Dialog::OnTranslucentShow();
  CoinsController::ShowOn(gameObject(), CoinsController::EnterType::Collect, currentLevel + 1);
  // After a collect the dialog is only waiting to close, so control is not given back here.
  if (!collected) ReleaseControl();
}

void TurnTableDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick() || !CanClickButton()) return;
  Dialog::OnClick(go);
  GetControl();
  if (go->name() == "Spin") {
    // On a failed payment control stays held while the store is open, and OnTranslucentShow
    // releases it; with no layer stack Spin has released it itself.
    if (!Spin()) return;
  } else if (go->name() == "Collect" || go->name() == "Exit") {
    Collect();
  } else {
    ReleaseControl();
  }
}

bool TurnTableDialog::Spin() {
  if (!PrefsHelper::Instance().MinusCoins(price, PrefsHelper::CoinMinusType::Spin)) {
    Statistic("bubble_shop_enter", "", kShopEntranceCode, "");
    PlayAnalytics::Shared().TrackWithLevelInfo("bubble_shop_enter", {KV::New("shop_entrance", kShopEntrance)});
    PayCountHelper::SetShopEntrance(kShopEntrance);
    if (LayerManager* stack = LayerManager::Instance()) stack->PushLayer(LayerDef::LAYER_STOREDIALOG);
    else ReleaseControl();
    return false;
  }
  int rateNum = 0;
  currentIndex = ProbabilityHelper::GetTargetNum(spinCounter, upRateLimit, rateNum);
  // A positive rateNum only marks a weighted draw, so the sector's present multiplier replaces it
  // for the report: sector 4 after one doubling gives 10, sector 6 gives 0. The negative values of
  // the fixed spins are reported unchanged.
  if (rateNum > 0) rateNum = currentIndex <= static_cast<int>(kRateSectors) ? rates[static_cast<std::size_t>(currentIndex - 1)] : 0;
  Statistic("bubble_spin_rate", std::to_string(rateNum), std::to_string(spinCounter), std::to_string(currentLevel + 1));
  // Without a wheel no end callback would come, so the result is applied at once and control is
  // still released.
  if (RotateController* wheel = controller.get()) wheel->StartSpin(currentIndex);
  else OnRotateEnd();
  return true;
}

void TurnTableDialog::OnRotateEnd() {
  const bool doubling = currentIndex == ProbabilityHelper::kDoublingSector;
  if (doubling) {
    // This can go negative, from 0 to -10 for a player who has not paid; GetTotalNum clamps the
    // weight it leads to.
    upRateLimit -= kPayerUpWeight;
    // The table becomes 2, 4, 6, 10, 12 after the first doubling; currentRate stays, so the shown
    // total does not change until a later spin lands on a multiplier.
    for (int& rate : rates) rate *= 2;
    ShowRates();
    for (std::size_t i = 0; i < kRateSectors; ++i) ShowEffect(animators[i].get(), effects[i].get());
  } else if (currentIndex >= 1 && currentIndex <= static_cast<int>(kRateSectors)) {
    const auto sector = static_cast<std::size_t>(currentIndex - 1);
    currentRate = rates[sector];
    ShowTotals();
    ShowEffect(animators[sector].get(), effects[sector].get());
    // The two lists may differ in length; the loop runs to the end of the longer one and passes
    // null for the missing partner.
    for (std::size_t i = 0; i < resultAnimators.size() || i < resultEffects.size(); ++i)
      ShowEffect(i < resultAnimators.size() ? resultAnimators[i].get() : nullptr,
                 i < resultEffects.size() ? resultEffects[i].get() : nullptr);
  }
  Invoke(kHideEffects, kEffectSeconds, [this] { HideEffects(); });

  const int product = currentScorpionNum * currentRate;
  Statistic("bubble_spin_click", std::to_string(product), std::to_string(currentScorpionNum),
            std::to_string(currentLevel + 1));
  const std::string rateLabel = (doubling ? std::string("0") : std::to_string(currentRate)) + "倍";
  PlayAnalytics::Shared().TrackWithLevelInfo("bubble_spin_click", {KV::New("collect_magnumber", product),
                                                                   KV::New("spin_number", spinCounter),
                                                                   KV::New("spin_rate", rateLabel)});
  PlayAnalytics::Shared().SetPropNumber(product);
  // Raised only after the reports, which must carry the number of the spin that just ended.
  ++spinCounter;
  // The price climbs 10, 15, 20 and reaches 90 at the seventeenth spin, where it stays.
  if (price < kTopPrice) SetPrice(price + kPriceStep);
  ReleaseControl();
}

void TurnTableDialog::Collect() {
  // The back key calls this directly, past OnClick's checks, so a repeat must be stopped here or
  // the catch would be added twice.
  if (collected) return;
  collected = true;
  GetControl();
  ItemCollectActivity& event = ItemCollectActivity::Instance();
  // A catch of 4 at multiplier 6 gains 24; levelCollectCount then holds the multiplied figure
  // rather than the raw catch.
  const int gained = currentRate * currentScorpionNum;
  event.levelCollectCount = gained;
  event.SetTotalCollectCount(event.TotalCollectCount() + gained);
  Prefs::Instance().SetBool(PrefsHelper::NumberedKey(PrefsKeyDef::ITEM_COLLECT_LEVEL_PREFIX, levelOrder), true);
  RankListController& list = RankListController::Instance();
  list.CalculateRankList(true, false);
  if (RankListPanel* panel = rankList.get()) panel->ShowRankList(true);
  list.CalculateRankList(false, true);
  Invoke(kShowWinScreen, kCloseDelaySeconds, [this] {
    Dismiss();
    if (LayerManager* stack = LayerManager::Instance()) stack->PushLayer(LayerDef::LAYER_COMPLETE);
  });
}

void TurnTableDialog::ShowRates() {
  for (std::size_t i = 0; i < kRateSectors; ++i) SetText(rateNums[i], "x" + std::to_string(rates[i]));
}

void TurnTableDialog::ShowTotals() {
  SetText(rateText, "x" + std::to_string(currentRate));
  SetText(totalScorpionNumText, std::to_string(currentRate * currentScorpionNum));
}

void TurnTableDialog::ShowEffect(engine::Animator* animator, engine::GameObject* effect) {
  if (animator) animator->Play(kRewardState);
  if (effect) effect->SetActive(true);
}

void TurnTableDialog::HideEffects() {
  for (const auto& effect : effects)
    if (engine::GameObject* e = effect.get()) e->SetActive(false);
  for (const auto& effect : resultEffects)
    if (engine::GameObject* e = effect.get()) e->SetActive(false);
}

}  // namespace bubble
