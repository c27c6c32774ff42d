/*
 * Plays the reward treasure as a timed routine and then closes it. Show stores the reward and
 * starts AfterShow either directly or through OnShow, depending on whether the push has already
 * put the dialog on the stack. AfterShow sets up the coin or cash view, waits between the stages
 * and ends in CloseAfter. The balances on the badge come from WagmoorSDK's cache, so they are
 * right only if the reward is already included there.
 */
#include "services/sdk/WagmoorRewardAniDialog.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/texts/LanguageHelper.h"
#include "core/texts/LanguageKey.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Routine.h"
#include "engine/Text.h"
#include "services/sdk/CompanySDKInterfacesWagmoor.h"
#include "services/sdk/WagmoorHelper.h"
#include "services/sdk/WagmoorSDK.h"
#include "ui/animation/UIAnimationManager.h"

namespace bubble {
namespace {

constexpr const char* kDescriptionBreak = "\n \n";

// An unset or expired handle is skipped, so a missing label does not stop the rest of the
// timeline.
void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.get()) t->SetText(value);
}

void SetShown(engine::GameObject* object, bool shown) {
  if (object) object->SetActive(shown);
}

template <class T>
engine::GameObject* ObjectOf(const engine::Handle<T>& handle) {
  T* target = handle.get();
  return target ? target->gameObject() : nullptr;
}

}  // namespace

WagmoorRewardAniDialog* WagmoorRewardAniDialog::Show(int rewardType, const std::string& rewardText) {
  if (rewardType != kTypeCash && rewardType != kTypeCoin) {
    engine::Log::Error("WagmoorRewardAniDialog: reward type ", rewardType, " is neither cash nor coins; not shown");
    return nullptr;
  }
  WagmoorRewardAniDialog* dialog = ShowDialog<WagmoorRewardAniDialog>();
  if (!dialog) return nullptr;
  dialog->RewardType = rewardType;
  dialog->RewardText = rewardText;
  // The callback may run long after this call, so it holds a handle and does nothing if the dialog
  // is gone by then.
  engine::Handle<WagmoorRewardAniDialog> self(dialog);
  auto start = [self] {
    if (WagmoorRewardAniDialog* d = self.get()) d->StartRoutine(d->AfterShow());
  };
  // A push that waits for a running transition shows the dialog later: its time starts then.
  const std::vector<LayerMain*> stack = dialog->m_GameMain ? dialog->m_GameMain->LayerStack() : std::vector<LayerMain*>{};
  // During ShowDialog the action was still empty, so an OnShow run by the push could not start the
  // routine; a dialog already on the stack is therefore started here.
  if (std::find(stack.begin(), stack.end(), dialog) != stack.end()) start();
  else dialog->OnShowAction = start;
  return dialog;
}

void WagmoorRewardAniDialog::OnShow() {
  Dialog::OnShow();
  if (std::function<void()> action = std::move(OnShowAction)) {
    // A moved-from std::function has an unspecified state. Clearing it before the call ensures
    // that a later OnShow does not start the timeline again.
    OnShowAction = nullptr;
    action();
  }
}

double WagmoorRewardAniDialog::RewardAmount() const {
  // With 0 as the amount, the badge shows the full cached cash from the start.
  if (std::optional<double> value = CompanySDKInterfacesWagmoor::ParseDecimal(RewardText)) return *value;
  engine::Log::Error("WagmoorRewardAniDialog: the reward \"", RewardText, "\" is no amount; it counts as 0");
  return 0;
}

std::string WagmoorRewardAniDialog::ShownAmount() const {
  // The text is returned as it was received, not reformatted: "0.5" stays "0.5", whereas the badge
  // shows two decimals.
  return CompanySDKInterfacesWagmoor::ParseDecimal(RewardText) ? RewardText : std::string();
}

void WagmoorRewardAniDialog::ShowCoins() {
  UIAnimationManager::StartAnimation(kCoinAnimation, Treasure.get());
  SetShown(MoneyIcon.get(), false);
  SetShown(ObjectOf(MoneyTextInTreasure), false);
  SetShown(ObjectOf(CoinTextInTreasure), true);
  SetText(CoinTextInTreasure, ShownAmount());
}

void WagmoorRewardAniDialog::ShowCash() {
  const std::string flag = WagmoorSDK::GetCurrencyFlag();
  const std::string description = LanguageHelper::TryGetLanguageText(LanguageKey::WAGMOOR_DOLLAR).value_or("");
  std::string lines = description;
  // A description "Won{0}today" becomes "Won", a blank line and "today". The newline in front of
  // the amount below puts it on the second line of its own label, level with that gap in the count
  // of lines.
  if (const std::size_t at = lines.find("{0}"); at != std::string::npos) lines.replace(at, 3, kDescriptionBreak);
  SetText(Des, lines);
  SetText(DollarText, "\n" + flag + ShownAmount());
  // Both labels are filled now but stay hidden until AfterShow reveals them.
  SetShown(ObjectOf(Des), false);
  SetShown(ObjectOf(DollarText), false);
  UIAnimationManager::StartAnimation(kCashAnimation, Treasure.get());
  SetShown(ObjectOf(CoinTextInTreasure), false);
  SetShown(ObjectOf(MoneyTextInTreasure), true);
  SetText(MoneyTextInTreasure, flag + ShownAmount());
  SetShown(MoneyIcon.get(), true);
  // With 7.5 cached and a reward of 0.5, the badge starts at 7.00 and later changes to 7.50.
  SetText(MoneyTextInMoneyIcon, WagmoorHelper::CashText(WagmoorSDK::GetCash() - RewardAmount()));
}

engine::Routine WagmoorRewardAniDialog::AfterShow() {
  engine::Log::Info("RewardType ", RewardType);
  if (RewardType == kTypeCoin) {
    ShowCoins();
    co_await CloseAfter(kCoinCloseSeconds);
    co_return;
  }
  ShowCash();
  co_await engine::WaitForSeconds(kRevealSeconds);
  SetShown(ObjectOf(Des), true);
  SetShown(ObjectOf(DollarText), true);
  // The constants are times since the start, so each wait is a difference: 1.5 s, then 1.5 s more
  // up to 3, then 1 s up to 4.
  co_await engine::WaitForSeconds(kBalanceSeconds - kRevealSeconds);
  // The cache is read again here, so a refresh that was answered during the animation is included.
  SetText(MoneyTextInMoneyIcon, WagmoorHelper::CashText(WagmoorSDK::GetCash()));
  co_await CloseAfter(kCashCloseSeconds - kBalanceSeconds);
}

engine::Routine WagmoorRewardAniDialog::CloseAfter(double seconds) {
  co_await engine::WaitForSeconds(seconds);
  LayerManager* manager = m_GameMain.get();
  if (!manager) co_return;
  // Closing is held back until the stack's transition has ended.
  co_await engine::WaitWhile([manager] { return manager->IsBusy(); });
  // This dialog, wherever it stands: a layer pushed above it meanwhile stays open.
  manager->CloseLayer(*this, true);
}

}  // namespace bubble
