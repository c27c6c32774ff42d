/*
 * Turns a button press in the store into a grant of coins, boosters or advert removal, with its
 * bookkeeping and reports. OnClick maps the button's name to a product and a handler, and Grant
 * runs that handler behind the click gate with a fresh grant id. Each handler books the payment
 * through BeginGrant, reports and hands out the goods, and finishes with EndGrant.
 * buyIDOfStatistics and coinNum carry the pressed good from OnClick to the handlers, so they must
 * be set before Grant is called.
 */
#include "economy/StoreDialog.h"

#include <cstdio>
#include <vector>

#include "core/common/GameConfig.h"
#include "core/common/KV.h"
#include "core/texts/Language.h"
#include "core/texts/LanguageHelper.h"
#include "core/texts/LanguageKey.h"
#include "core/common/MathHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/common/TimeHelper.h"
#include "economy/ADCoinDialog.h"
#include "economy/ADCoinHelper.h"
#include "economy/CoinsController.h"
#include "economy/PackGetDialog.h"
#include "economy/PayCountHelper.h"
#include "economy/SpecialBubbleHelper.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "launcher/BubbleBuyType.h"
#include "launcher/Emitter.h"
#include "services/analytics/Analytics.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

struct PackContents {
  int coins;
  int bombs;
  int beams;
};
constexpr PackContents kStarterPack{200, 2, 2};
constexpr PackContents kChristmasPack{200, 4, 4};
constexpr PackContents kChristmasDailyPack{50, 1, 1};

// What the coin counter says of the visit: its entry type and level (none without a counter).
int EntranceTypeValue() {
  // The counter may be absent, so these helpers fall back to the entry type None and an empty
  // level, and the reports still go out.
  const CoinsController* counter = CoinsController::Instance();
  return counter ? counter->GetEnterType() : static_cast<int>(CoinsController::EnterType::None);
}
std::string EntranceType() { return std::to_string(EntranceTypeValue()); }
std::string EntranceLevel() {
  const CoinsController* counter = CoinsController::Instance();
  return counter ? counter->GetEnterLevel() : std::string();
}
std::string EntranceLogType() {
  const CoinsController* counter = CoinsController::Instance();
  return counter ? counter->SwitchLogType() : CoinsController::SwitchLogType(CoinsController::EnterType::None);
}

void CoinTotalReport() {
  CompanySDKHelper::StatisticsFor103(0, "bubble_coin_total", std::to_string(PrefsHelper::Instance().GetCoins()), "",
                                     EntranceLevel());
}

}  // namespace

// ---- Showing ----------------------------------------------------------------------------------

void StoreDialog::OnShow() {
  Dialog::OnShow();
  CompanySDKHelper::StatisticsFor59(std::vector<std::string>(kProductIds.begin(), kProductIds.end()), "f000", 1, "",
                                    "", "", "", "1", "");
  if (CoinsController* counter = CoinsController::Instance()) counter->SetParent(gameObject());
  InitText();
  InitItem();
  // Showing starts from a clean state: no grant is running and the click gate is open.
  mGranting = false;
  ReleaseControl();
}

void StoreDialog::OnTranslucentShow() {
  Dialog::OnTranslucentShow();
  InitItem();
  ReleaseControl();
}

void StoreDialog::InitText() {
  InitTitleImg();
  TextLocalizer::Apply(oneTime.get(), LanguageKey::STORE_OTO);
  TextLocalizer::Apply(off43.get(), LanguageKey::STORE_43OFF);
  TextLocalizer::Apply(off32.get(), LanguageKey::STORE_32OFF);
  TextLocalizer::Apply(popular.get(), LanguageKey::STORE_MOSTPOPULAR);
  TextLocalizer::Apply(noAdsTip.get(), LanguageKey::STORE_NOADS);
}

void StoreDialog::InitTitleImg() {
  if (!title) return;
  const Language language = LanguageHelper::CurrentLanguage();
  const std::size_t index = language == Language::Thai ? 2 : language == Language::Portuguese ? 1 : 0;
  // A language without its own picture in the template keeps the title sprite already there.
  if (titleImages[index]) title->SetSprite(titleImages[index]);
}

void StoreDialog::InitItem() {
  if (pack1Item) pack1Item->SetActive(!Prefs::Instance().GetBool(PrefsKeyDef::PACK1_BUY, false));
  if (NoAdsItem) NoAdsItem->SetActive(!PayCountHelper::AdvertsRemoved());
  // Each refresh recomputes the flag from the pay count and so replaces what EndGrant set. A
  // handler that calls InitItem must therefore do it before EndGrant.
  adcoinFlag = PayCountHelper::GetPayCount() <= 0.f;
  if (engine::GameObject* christmas = gameObject()->Find("Panel/ChristmasItems")) christmas->SetActive(ChristmasGoodsOffered());
}

bool StoreDialog::ChristmasGoodsOffered() {
  // The end day is excluded: the goods are offered up to the last second of 1 January 2020 on the
  // game clock.
  return GameConfig::christamas_version && TimeHelper::GetTimeNow() < TimeHelper::GetTimeFromDate(kChristmasGoodsEnd);
}

// ---- Presses ----------------------------------------------------------------------------------

void StoreDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick()) return;
  // The base handler gets each click that passes CanClick, including those the grant check below
  // then turns away.
  Dialog::OnClick(go);
  // One grant per accepted press: a press that arrives while a grant runs, or before what the
  // last grant opened has closed, is no new press of a good.
  if (mGranting || !CanClickButton()) return;
  const std::string& name = go->name();
  // Set for each accepted press, "Exit" included, because the click report here and SuccessLog
  // later both read it.
  buyIDOfStatistics = std::string(MathHelper::BuyIDToStatistics(name));
  CompanySDKHelper::StatisticsFor103(0, "bubble_pay_click", buyIDOfStatistics, EntranceType(), EntranceLevel());

  if (name == "Exit") {
    Dismiss();
    // The flag is a member read after Dismiss, so the dialog object has to outlive that call.
    if (adcoinFlag) ShowADCoinDialog();
  } else if (name == "NoAds") {
    Grant(kNoAdsId, &StoreDialog::OnBuyToolSuccess);
  } else if (name == "Pack1") {
    Grant(kPack1Id, &StoreDialog::OnBuyPackSuccess);
  } else if (name == "PackChristmas") {
    Grant(kChristmasPackId, &StoreDialog::OnBuyPackChristmasSuccess);
  } else if (name == "PackChristmasDaily") {
    Grant(kChristmasDailyPackId, &StoreDialog::OnBuyPackChristmasDailySuccess);
  } else if (const int coins = MathHelper::GetBuyCoin(name); coins > 0) {
    // Names that match no good yield no coins and fall through without a grant. For a coin pack
    // the product id is the prefix plus the button's name, so "3" becomes "glenmarrow.iap3".
    coinNum = coins;
    Grant(std::string(kCoinPackPrefix) + name, &StoreDialog::OnBuyCoinSuccess);
  }
}

// Runs one handler with the gate closed. A standard exception is caught and logged so that
// mGranting is reset and the store stays usable; steps the handler had finished by then are not
// undone, and its remaining steps, EndGrant among them, are skipped.
void StoreDialog::Grant(std::string_view productId, void (StoreDialog::*grant)(const PaidGrant&)) {
  GetControl();
  mGranting = true;
  const PaidGrant paid{std::string(productId), PayCountHelper::NewGrantId(productId)};
  try {
    (this->*grant)(paid);
  } catch (const std::exception& e) {
    engine::Log::Error("Store: the grant of ", productId, " stopped: ", e.what());
  }
  mGranting = false;
  // Nothing opened over the store (no reward dialog, no pack dialog): it takes presses again now.
  LayerManager* stack = m_GameMain.get();
  // When a dialog did open, or the stack is still busy, the gate stays closed here and
  // OnTranslucentShow opens it once the store is on top again.
  if (!stack || (stack->GetCurrentLayer() == this && !stack->IsBusy())) ReleaseControl();
}

// ---- Grants -----------------------------------------------------------------------------------

void StoreDialog::BeginGrant(const PaidGrant& grant) { PayCountHelper::UpdatePayCount(grant.productId); }

// Called last in each handler, so the success export goes out only after the goods are handed over
// and the purchase marks are stored.
void StoreDialog::EndGrant(const PaidGrant& grant) {
  adcoinFlag = true;
  PayCountHelper::ExportGameSensors(grant.productId, PayCountHelper::kShopResultSuccess, grant.grantId);
}

// The callers pass the balance from before the coins are added. With 300 coins and a pack of 200,
// coin_remain is 300 and get_number is 200. It also calls SuccessLog, so coin and pack handlers
// must not log the purchase themselves.
void StoreDialog::CoinGainReport(int coins, int remain, const PaidGrant& grant) {
  CompanySDKHelper::StatisticsFor103(0, "bubble_coin_get", std::to_string(coins), "3", "");
  SuccessLog();
  GameSensorsDataHelper::Track(GameSensorsEvent::BUBBLE_COIN_GET,
                               {KV::New("coin_remain", remain), KV::New("get_tpye", "内购获得"),
                                KV::New("get_number", coins), KV::New("get_cash", MathHelper::GetBuyPrice(grant.productId)),
                                KV::New("get_id", grant.grantId)});
}

void StoreDialog::OnBuyCoinSuccess(const PaidGrant& grant) {
  BeginGrant(grant);
  PrefsHelper& balances = PrefsHelper::Instance();
  CoinGainReport(coinNum, balances.GetCoins(), grant);
  balances.AddCoins(coinNum, true, false);
  // The total is reported after AddCoins so that it includes the new coins, unlike the balance
  // passed to CoinGainReport.
  CoinTotalReport();
  EndGrant(grant);
}

void StoreDialog::OnBuyPackSuccess(const PaidGrant& grant) {
  GrantPack(grant, kStarterPack.coins, kStarterPack.bombs, kStarterPack.beams);
  // InitItem reads this mark and hides the starter pack at the next refresh.
  Prefs::Instance().SetBool(PrefsKeyDef::PACK1_BUY, true);
  EndGrant(grant);
}

void StoreDialog::OnBuyPackChristmasSuccess(const PaidGrant& grant) {
  GrantPack(grant, kChristmasPack.coins, kChristmasPack.bombs, kChristmasPack.beams);
  Prefs::Instance().SetBool(PrefsKeyDef::PACK_CHRISTMAS_BUY, true);
  EndGrant(grant);
}

void StoreDialog::OnBuyPackChristmasDailySuccess(const PaidGrant& grant) {
  GrantPack(grant, kChristmasDailyPack.coins, kChristmasDailyPack.bombs, kChristmasDailyPack.beams);
  // Stores the end of the purchase day, not the purchase time: a pack bought on 24 December at
  // 15:00 stores midnight at the start of 25 December. The second is kept as text because the
  // value is 64 bits wide.
  Prefs::Instance().SetString(PrefsKeyDef::PACK_CHRISTMAS_DAILY_BUY, std::to_string(NextMidnight(TimeHelper::GetTimeNow())));
  EndGrant(grant);
}

// The reports come before the contents because CoinGainReport needs the balance as it was before
// the pack's coins.
void StoreDialog::GrantPack(const PaidGrant& grant, int coins, int bomb, int beam) {
  BeginGrant(grant);
  CoinGainReport(coins, PrefsHelper::Instance().GetCoins(), grant);
  AfterBuyPackSuccess(coins, bomb, beam);
}

void StoreDialog::OnBuyToolSuccess(const PaidGrant& grant) {
  BeginGrant(grant);
  // This good brings no coins and skips CoinGainReport, so it logs the purchase directly.
  SuccessLog();
  PayCountHelper::RemoveAdverts();
  InitItem();
  EndGrant(grant);
}

void StoreDialog::AfterBuyPackSuccess(int coins, int bomb, int beam) {
  PrefsHelper::Instance().AddCoins(coins, false, false);
  CoinTotalReport();
  // A level loaded under the store owns the booster stock while it runs.
  if (Emitter* launcher = world().FindObjectOfType<Emitter>()) {
    launcher->SetSpecialBubbleCount(static_cast<int>(BubbleBuyType::Bomb), bomb, false);
    launcher->SetSpecialBubbleCount(static_cast<int>(BubbleBuyType::Beam), beam, false);
  } else {
    SpecialBubbleHelper::AddBombCount(bomb);
    SpecialBubbleHelper::AddBeamCount(beam);
  }
  PackGetDialog::Show({coins, bomb, beam});
}

// Each purchase sends "bubble_pay_buy". The first one also sends "bubble_first_buy" and goes to
// LogFirstPurchased in place of LogPurchased; the stored flag makes every later purchase take the
// other branch.
void StoreDialog::SuccessLog() {
  const std::string type = EntranceType();
  const std::string level = EntranceLevel();
  CompanySDKHelper::StatisticsFor103(0, "bubble_pay_buy", buyIDOfStatistics, type, level);
  const int order = PrefsHelper::Instance().GetCurrentLevelId();
  const int trigger = EntranceTypeValue();
  Prefs& prefs = Prefs::Instance();
  if (prefs.GetBool(PrefsKeyDef::FIRST_BUY_SUCCESS, false)) {
    Analytics::Instance().LogPurchased(order, buyIDOfStatistics, trigger);
  } else {
    CompanySDKHelper::StatisticsFor103(0, "bubble_first_buy", buyIDOfStatistics, type, level);
    prefs.SetBool(PrefsKeyDef::FIRST_BUY_SUCCESS, true);
    Analytics::Instance().LogFirstPurchased(order, buyIDOfStatistics, trigger);
  }
}

void StoreDialog::ShowADCoinDialog() {
  if (!ADCoinHelper::CanShowADCoinDialog(ADCoinHelper::kOfferStoreExit)) return;
  const int amount = MathHelper::GetRnadomADCoins();
  // The entrance label is a static of the other dialog and is set before Show, so that it is in
  // place when the dialog opens.
  ADCoinDialog::entranceString = std::string(kStoreFreeCoinsEntrance);
  ADCoinDialog::Show(amount, nullptr);
  CompanySDKHelper::StatisticsFor103(0, "bubble_storebonus_show", std::to_string(amount), EntranceType(), "");
  GameSensorsDataHelper::Track(GameSensorsEvent::BUBBLE_STOREBONUS_SHOW,
                               {KV::New("storebonus_entrance", EntranceLogType()), KV::New("storebonus_number", amount)});
}

// ---- Closing and the count-down ---------------------------------------------------------------

void StoreDialog::Dismiss() {
  Dialog::Dismiss();
  CancelInvoke("ShowCountDown");
}

// Writes the time first and counts down afterwards: 3661 gives "01:01:01" and leaves 3660. A value
// of 1 writes "00:00:01", drops to 0, hides the caption and stops the repeat. Negative values are
// shown as zero.
void StoreDialog::ShowCountDown() {
  const int left = std::max(remainTime, 0);
  // The largest int gives "596523:14:07", 12 characters and the terminator, so 16 bytes are
  // enough.
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", left / 3600, left / 60 % 60, left % 60);
  if (countDown) countDown->SetText(text);
  --remainTime;
  if (remainTime <= 0) {
    ShowTime(false);
    CancelInvoke("ShowCountDown");
  }
}

void StoreDialog::ShowTime(bool show) {
  if (countDown) countDown->gameObject()->SetActive(show);
}

// Clears the time of day and adds one day, so the result lies after now even when now is exactly
// midnight; in that case it is the midnight that follows.
std::int64_t StoreDialog::NextMidnight(std::int64_t now) {
  engine::CalendarTime day = engine::Clock::ToCalendar(now);
  day.hour = day.minute = day.second = 0;
  return TimeHelper::GetTimeFromDate(day) + kSecondsPerDay;
}

}  // namespace bubble
