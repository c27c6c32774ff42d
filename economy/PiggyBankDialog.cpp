/*
 * Runs the piggy bank dialog from opening to breaking the bank. The opener leaves its reason in
 * PiggyBankHelper::showBankType and typeOfEnter; OnShow reads them with the bank's fill and picks
 * one of three panels: unlock notice, filling or full. A press on a full bank goes through
 * OnBuyBtn and OnIapSuccess, which book and report a paid grant, to BreakBank, which stores the
 * coins at once and leaves the effect and the reward dialog to the BreakEffect routine. The bank
 * at level 2 can be sold at half price for a limited time, tracked by a stored start time and a
 * one-second countdown.
 */
#include "economy/PiggyBankDialog.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <string_view>

#include "core/common/GameData.h"
#include "core/common/KV.h"
#include "core/common/MathHelper.h"
#include "core/levels/LevelOrders.h"
#include "core/prefs/Prefs.h"
#include "core/resources/AnimationEvent.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/common/TimeHelper.h"
#include "core/texts/LanguageHelper.h"
#include "core/texts/LanguageKey.h"
#include "economy/CoinsController.h"
#include "economy/PaidGrant.h"
#include "economy/PayCountHelper.h"
#include "economy/PiggyBankHelper.h"
#include "economy/PiggyLockedDialog.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Text.h"
#include "level_flow/CompleteWindow.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/sdk/CompanySDKHelper.h"
#include "ui/layers/LayerDef.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

constexpr const char* kCountDownName = "ShowCountDown";
constexpr const char* kCoinGetType = "存钱罐获得";
/// The reward dialog's kind for coins just granted.
constexpr int kRewardCoins = 0;
/// The statistics level of the half-price offer.
constexpr int kDiscountStatisticsLevel = 5;
/// Highest unlocked order from which the locked notice gives its second text.
constexpr int kLockedTextAboveOrder = 5;

void Statistic(const std::string& code, const std::string& object, const std::string& entrance, const std::string& tab) {
  CompanySDKHelper::StatisticsFor103(0, code, object, entrance, tab);
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.get()) t->SetText(value);
}

// Plays an animation state of the object when its animator knows it; false otherwise.
bool PlayIfKnown(engine::GameObject* object, std::string_view state) {
  auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr;
  if (!animator || !animator->controller() || !animator->controller()->FindState(state)) return false;
  animator->Play(state);
  return true;
}

}  // namespace

// ---- Opening ----------------------------------------------------------------------------------

void PiggyBankDialog::ShowFromMap() {
  LayerManager* stack = LayerManager::Instance();
  if (!stack) return;
  if (!PiggyBankHelper::IsUnlock()) {
    const int max = PrefsHelper::Instance().GetMaxUnlockedLevelId();
    PiggyLockedDialog::Show(max > kLockedTextAboveOrder ? PiggyLockedDialog::kTextStars : PiggyLockedDialog::kTextWin);
    return;
  }
  // Set before the push, because OnShow chooses the panel from the one and reports the other as
  // entrance.
  PiggyBankHelper::showBankType = PiggyBankHelper::kShowFromMap;
  typeOfEnter = kEnterMap;
  stack->PushLayer(LayerDef::LAYER_PIGGYBANKDIALOG);
}

void PiggyBankDialog::Awake() {
  Dialog::Awake();
  engine::GameObject* pig = piggyObj.get();
  if (auto* relay = pig ? pig->GetComponent<AnimationEvent>() : nullptr) {
    // The handler may outlive the dialog, so it holds a handle and looks the dialog up at each
    // event instead of keeping a raw pointer.
    engine::Handle<PiggyBankDialog> self(this);
    relay->OnEventTriggerHandler.Join([self] {
      if (PiggyBankDialog* dialog = self.get()) dialog->OnEffectPlay();
    });
  }
}

bool PiggyBankDialog::HandleMessage(const Message& msg) {
  // OnShow clears this flag, so the message has an effect on BreakEffect when it comes after
  // OnShow.
  openByComplete = msg.extra == kCompleteExtra;
  return true;
}

void PiggyBankDialog::OnShow() {
  Dialog::OnShow();
  // The same dialog object serves later openings, so what the last one left is cleared first: the
  // origin flag, the break lock, the burst and the control taken by OnClick.
  openByComplete = false;
  mBreaking = false;
  if (engine::GameObject* effect = coinEffect.get()) effect->SetActive(false);
  ReleaseControl();

  const int showType = PiggyBankHelper::showBankType;
  if (showType >= PiggyBankHelper::kShowFromWinIcon) {
    levelOrder = PrefsHelper::Instance().GetCurrentLevelId();
    currentLevel = GameData::Instance().OrderToLevel(levelOrder + 1);
  }
  if (showType == PiggyBankHelper::kShowUnlockNotice) PiggyBankHelper::PlaySound("piggybank unlock");

  bankLevel = PiggyBankHelper::GetCurrentBankLevel();
  const int content = PiggyBankHelper::GetCurrentBankGems();
  const int capacity = PiggyBankHelper::GetTotalGems();
  // The first bank is free to break, later ones are paid. canBuy means full, so 110 of 110 coins
  // opens the break panel and 109 does not.
  needBuy = bankLevel > 1;
  canBuy = content >= capacity;
  SetText(currentBankJewelText, std::to_string(content) + "/" + std::to_string(capacity));

  ShowDiscount(false);
  TextLocalizer::Apply(title.get(), LanguageKey::PIGGYBANK_TITLE);
  engine::GameObject* button = buyBtn.get();
  if (showType == PiggyBankHelper::kShowUnlockNotice) {
    ShowContent(0);
    TextLocalizer::Apply(unlockTitle.get(), LanguageKey::PIGGYBANK_DESCRIPTION_UNLOCK);
    TextLocalizer::Apply(unlockText1.get(), LanguageKey::PIGGYBANK_DESCRIPTION1);
    TextLocalizer::Apply(unlockText2.get(), LanguageKey::PIGGYBANK_DESCRIPTION2);
    TextLocalizer::Apply(buyBtnText.get(), LanguageKey::RATING_BTN_OK);
    if (button) button->SetActive(true);
  } else if (canBuy) {
    ShowContent(2);
    TextLocalizer::Apply(fullText.get(), LanguageKey::PIGGYBANK_DESCRIPTION_FULL);
    TextLocalizer::Apply(hammerText.get(), LanguageKey::PIGGYBANK_BTN_BREAK_IT);
    SetText(buyBtnText, GetPrice(bankLevel));
    if (button) button->SetActive(true);
    // NeedDiscount also starts the half-price window when its conditions hold for the first time,
    // so this call can write the start time that CheckRemainTime reads next.
    if (NeedDiscount()) {
      remainTime = CheckRemainTime();
      if (remainTime > 0) {
        ShowDiscount(true);
        ShowCountDown();
        engine::Handle<PiggyBankDialog> self(this);
        InvokeRepeating(kCountDownName, 1.0, 1.0, [self] {
          if (PiggyBankDialog* dialog = self.get()) dialog->ShowCountDown();
        });
      }
    }
  } else {
    ShowContent(1);
    TextLocalizer::Apply(listTitle.get(), LanguageKey::PIGGYBANK_COUNTS_TITLE);
    TextLocalizer::Apply(normalText.get(), LanguageKey::PIGGYBANK_DESCRIPTION_ENCOURAGE);
    TextLocalizer::Apply(levelText.get(), LanguageKey::PIGGYBANK_COUNTS_LEVEL, "", "", LevelTabText(), true);
    if (button) button->SetActive(false);
  }

  // Taken after the discount branch, since a half price changes the reported level to 5.
  const int s = StatisticsLevel();
  Statistic("bubble_piggybank_show", std::to_string(s), std::to_string(typeOfEnter), "");
  GameSensorsDataHelper::Track("bubble_piggybank_show", {KV::New("piggybank_entrance", SwitchEntrance()),
                                                         KV::New("piggybank_type", SwitchType(s))});
}

void PiggyBankDialog::OnTranslucentShow() {
  Dialog::OnTranslucentShow();
  if (engine::GameObject* effect = coinEffect.get()) effect->SetActive(false);
  ReleaseControl();
}

void PiggyBankDialog::Dismiss() {
  Dialog::Dismiss();
  // Without this the timer would go on ticking for a closed dialog.
  CancelInvoke(kCountDownName);
}

// The index goes into piggyContainers unchecked; the callers pass 0, 1 or 2. The single pig object
// moves into the shown panel, and its position is set after the move because it is relative to the
// new parent.
void PiggyBankDialog::ShowContent(int index) {
  for (std::size_t i = 0; i < contents.size(); ++i)
    if (engine::GameObject* panel = contents[i].get()) panel->SetActive(static_cast<int>(i) == index);
  engine::GameObject* pig = piggyObj.get();
  engine::GameObject* container = piggyContainers[static_cast<std::size_t>(index)].get();
  if (pig && container) {
    pig->SetParent(container);
    if (auto* rect = pig->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0.f, -300.f});
    else pig->SetLocalPosition({0.f, -300.f});
  }
}

// ---- The half-price window --------------------------------------------------------------------

bool PiggyBankDialog::NeedDiscount() {
  if (PrefsHelper::Instance().GetMaxUnlockedLevelId() <= kDiscountAboveOrder) return false;
  if (PiggyBankHelper::GetCurrentBankLevel() != 2) return false;
  Prefs& prefs = Prefs::Instance();
  if (prefs.ContainsKey(PrefsKeyDef::PIGGY_BANK_DISCOUNT_START_TIME)) return true;
  // Written once: later openings find the key and return above, so reopening does not restart the
  // window.
  prefs.SetString(PrefsKeyDef::PIGGY_BANK_DISCOUNT_START_TIME, std::to_string(TimeHelper::GetTimeNow()));
  Statistic("bubble_piggybank_discount", "", "", "");
  return true;
}

std::int64_t PiggyBankDialog::CheckRemainTime() {
  const std::string stored = Prefs::Instance().GetString(PrefsKeyDef::PIGGY_BANK_DISCOUNT_START_TIME, "0");
  std::int64_t start = 0;
  const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), start);
  // The whole text has to be a number: "12x" parses as 12 but stops early, and an empty text
  // fails, both ending without half price.
  if (error != std::errc{} || end != stored.data() + stored.size()) {
    engine::Log::Error("piggy_bank_discount_start_time is not a number (", stored, "); no half price");
    return -1;
  }
  const std::int64_t elapsed = TimeHelper::GetTimeNow() - start;
  // A clock set back before the start gives no half price rather than a longer one. 100 seconds
  // into the window the result is kDiscountSeconds - 100, and 0 or less means it is over.
  if (elapsed < 0) return -1;
  return kDiscountSeconds - elapsed;
}

bool PiggyBankDialog::CheckDiscount() { return NeedDiscount() && CheckRemainTime() > 0; }

void PiggyBankDialog::ShowDiscount(bool on) {
  discountState = on;
  // The labels here and in GetPrice are fixed texts, apart from the price table that
  // MathHelper::GetBuyPrice reads for booking, so a price change has to be made in both.
  SetText(buyBtnText, on ? std::string("1.99") : GetPrice(bankLevel));
  engine::Text* timer = discountTimerText.get();
  if (timer && timer->gameObject()->parent()) timer->gameObject()->parent()->SetActive(on);
}

void PiggyBankDialog::ShowCountDown() {
  // At the end the price, the timer row and discountState go back together, so a later press buys
  // the regular product.
  if (remainTime <= 0) {
    ShowDiscount(false);
    CancelInvoke(kCountDownName);
    return;
  }
  // 3661 seconds become 01H 01M 01S. The count goes down by one per call and does not consult the
  // clock again.
  char clock[64];
  std::snprintf(clock, sizeof clock, " <color=#fe7918>%02lldH %02lldM %02lldS</color> ",
                static_cast<long long>(remainTime / 3600), static_cast<long long>(remainTime % 3600 / 60),
                static_cast<long long>(remainTime % 60));
  TextLocalizer::Apply(discountTimerText.get(), LanguageKey::DISCOUNT_FINISH, "", "", clock, false);
  --remainTime;
}

// ---- Labels -----------------------------------------------------------------------------------

std::string PiggyBankDialog::GetPrice(int level) {
  if (level < 2) {
    const std::optional<std::string> text = LanguageHelper::TryGetLanguageText(LanguageKey::PIGGYBANK_BTN_BREAK);
    return text ? *text : std::string("Break");
  }
  if (level == 2) return "3.99";
  if (level == 3) return "6.99";
  return "9.99";
}

std::string PiggyBankDialog::SwitchType(int statisticsLevel) {
  switch (statisticsLevel) {
    case 1: return "30金币";
    case 2: return "110金币";
    case 3: return "200金币";
    case 4: return "300金币";
    case 5: return "110金币（半价）";
    case 6: return "400金币（B组第二档）";
    case 7: return "600金币（B组第三档）";
    default: return "未知入口(" + std::to_string(statisticsLevel) + ")";
  }
}

std::string PiggyBankDialog::SwitchEntrance() {
  // OnShow does not reset typeOfEnter, so an opener has to set its own value, as ShowFromMap does,
  // or the previous entrance is reported again.
  switch (typeOfEnter) {
    case kEnterUnset: return "解锁弹窗";
    case kEnterHalf: return "超过50%弹出";
    case kEnterEighty: return "超过80%弹出";
    case kEnterFull: return "100%弹出";
    case kEnterRepeat: return "存满后每3关弹出";
    case kEnterWinIcon: return "点击结算弹窗的ICON弹出";
    case kEnterMap: return "点击固定ICON弹出";
    default: return "未知入口(" + std::to_string(typeOfEnter) + ")";
  }
}

int PiggyBankDialog::StatisticsLevel() const {
  return discountState ? kDiscountStatisticsLevel : PiggyBankHelper::GetStatisticsLevel();
}

std::string PiggyBankDialog::LevelTabText() const {
  if (PiggyBankHelper::showBankType < PiggyBankHelper::kShowFromWinIcon) return {};
  // At levelOrder 9 a challenge gives "10"; otherwise the text comes from currentLevel, which
  // OnShow looked up for the order.
  return std::to_string(LevelOrders::IsChallengeOrder(levelOrder) ? levelOrder + 1 : currentLevel + 1);
}

// ---- Presses and the break --------------------------------------------------------------------

void PiggyBankDialog::OnClick(engine::GameObject* go) {
  // mBreaking keeps a second press from granting the bank twice while the effect runs.
  if (!go || !CanClick() || !CanClickButton() || mBreaking) return;
  const std::string& name = go->name();
  // Only the dialog's own buttons take the press; any other object leaves them usable.
  if (name != "Exit" && name != "Buy") return;
  GetControl();
  Dialog::OnClick(go);
  if (name == "Exit") {
    Dismiss();
  } else if (canBuy) {
    OnBuyBtn();
  } else {
    // The unlock notice uses the same Buy button as its OK, so with a bank that is not full the
    // press just closes.
    Dismiss();
  }
}

void PiggyBankDialog::OnBuyBtn() {
  const int s = StatisticsLevel();
  Statistic("bubble_piggybank_click", std::to_string(s), std::to_string(typeOfEnter - 2), LevelTabText());
  GameSensorsDataHelper::TrackWithLevelInfo("bubble_piggybank_click",
                                            {KV::New("piggubank_entrance", SwitchEntrance()),
                                             KV::New("piggybank_type", SwitchType(s))});
  // A null grant marks the free bank: OnIapSuccess skips the booking and purchase reports and goes
  // on to the break.
  if (!needBuy) {
    OnIapSuccess(nullptr);
    return;
  }
  std::string product;
  if (discountState) {
    product = "glenmarrow.bank0";
    Prefs::Instance().SetBool(PrefsKeyDef::PIGGY_BANK_DISCOUNT_BUY, true);
  } else {
    // Bank level 2 sells bank1, 3 sells bank2, 4 and above sell bank3; the clamp keeps the product
    // within these three.
    product = "glenmarrow.bank" + std::to_string(std::clamp(bankLevel - 1, 1, 3));
  }
  // Stored before the grant, because ExportGameSensors reads the label back for its report.
  PayCountHelper::SetShopEntrance(kShopEntrance);
  const PaidGrant grant{product, PayCountHelper::NewGrantId(product)};
  OnIapSuccess(&grant);
  PayCountHelper::ExportGameSensors(grant.productId, PayCountHelper::kShopResultSuccess, grant.grantId);
}

void PiggyBankDialog::OnIapSuccess(const PaidGrant* grant) {
  // Read before BreakBank moves the bank up a level, so the reports name the bank being broken.
  const int s = StatisticsLevel();
  const std::string entrance = std::to_string(typeOfEnter - 2);
  const std::string tab = LevelTabText();
  Prefs& prefs = Prefs::Instance();
  if (grant) {
    PayCountHelper::UpdatePayCount(grant->productId);
    Statistic("bubble_piggybank_buy", grant->grantId, entrance, tab);
    GameSensorsDataHelper::Track(
        "bubble_piggybank_buy",
        {KV::New("piggybank_type", SwitchType(s)),
         KV::New("piggybank_group", discountState ? "半价购买第一档的用户" : "正价购买第一档的用户"),
         KV::New("piggybank_cost", MathHelper::GetBuyPrice(grant->productId)),
         KV::New("piggybank_id", grant->grantId)});
    const int order = PrefsHelper::Instance().GetCurrentLevelId();
    if (prefs.GetBool(PrefsKeyDef::FIRST_BUY_SUCCESS, false)) {
      Analytics::Instance().LogPurchased(order, "11", std::nullopt);
    } else {
      prefs.SetBool(PrefsKeyDef::FIRST_BUY_SUCCESS, true);
      Analytics::Instance().LogFirstPurchased(order, "11", std::nullopt);
    }
  }
  Statistic("bubble_piggybank_get", std::to_string(s), entrance, tab);
  // Levels above 5 add a group report: "2" for a player who once bought at half price, else "1".
  if (s > kDiscountStatisticsLevel)
    Statistic("bubble_piggybank_group", std::to_string(s),
              prefs.GetBool(PrefsKeyDef::PIGGY_BANK_DISCOUNT_BUY, false) ? "2" : "1", "");
  BreakBank();
}

void PiggyBankDialog::BreakBank() {
  if (CoinsController* counter = CoinsController::Instance()) counter->SetParent(gameObject());
  CompleteWindow::showBankInterval = 0;
  // Both values are taken before the changes: after BankLevelUp the capacity would be the next
  // bank's, and after AddCoins the balance would include the gain. With 500 coins and a bank of
  // 110 the report says 500 and 110 while 610 are stored.
  const int coins = PiggyBankHelper::GetTotalGems();
  PrefsHelper& balances = PrefsHelper::Instance();
  const int before = balances.GetCoins();
  // The coins are stored with the bank's move up a level, so leaving the game during the break
  // effect loses none; only their reward dialog waits for the effect's end.
  PiggyBankHelper::BankLevelUp();
  balances.AddCoins(coins, false, false);
  mBreaking = true;
  // A countdown running out now would rewrite the button and discountState in the middle of the
  // break.
  CancelInvoke(kCountDownName);
  StartRoutine(BreakEffect(coins, before));
}

void PiggyBankDialog::OnEffectPlay() {
  if (engine::GameObject* effect = coinEffect.get()) effect->SetActive(true);
}

engine::Routine PiggyBankDialog::BreakEffect(int coins, int coinsBefore) {
  // The pig's animation switches the coin burst on; a pig without it shows the burst at once.
  if (!PlayIfKnown(piggyObj.get(), "pink_pig1")) OnEffectPlay();
  co_await engine::WaitForSeconds(0.5);
  PiggyBankHelper::PlaySound("piggybank break");
  // The reports and the reward dialog come 2 seconds after the start, half a second plus this
  // wait.
  co_await engine::WaitForSeconds(1.5);

  GameSensorsDataHelper::Track("bubble_coin_get", {KV::New("coin_remain", coinsBefore), KV::New("get_tpye", kCoinGetType),
                                                   KV::New("get_number", coins), KV::New("get_cash", 0),
                                                   KV::New("get_id", std::string(PayCountHelper::kEmptyGetId))});
  mBreaking = false;
  if (openByComplete) {
    // The reward dialog waits for the win screen to be on top again.
    CompleteWindow::AddNextDialog([coins] { PrefsHelper::hooks.showRewardDialog(coins, kRewardCoins, false); });
    Dismiss();
  } else {
    Dismiss();
    PrefsHelper::hooks.showRewardDialog(coins, kRewardCoins, false);
  }
  Statistic("bubble_coin_get", std::to_string(coins), "4", "");
  Statistic("bubble_coin_total", std::to_string(PrefsHelper::Instance().GetCoins()), "", LevelTabText());
}

}  // namespace bubble
