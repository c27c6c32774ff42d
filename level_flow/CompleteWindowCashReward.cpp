// The win screen's cash reward of cash-reward levels: the level's first win asks the cash SDK for
// the level's cash (or, when the SDK refuses it, for the SDK's coins) and a follow-up shows what
// was paid in the SDK's treasure.
//
// The answers may come before or after that follow-up, and even after the window closed or was
// shown for another level: each answer writes its stored flags for the level it was asked for,
// and touches the window only while the window still shows that same win.

#include <charconv>
#include <string>
#include <system_error>

#include "core/common/KV.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "economy/RewardDialog.h"
#include "engine/Log.h"
#include "level_flow/CompleteWindow.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/analytics/GameSensorsModel.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/WagmoorHelper.h"
#include "services/sdk/WagmoorRewardAniDialog.h"
#include "services/sdk/WagmoorSDK.h"

namespace bubble {
namespace {

constexpr const char* kCashType = "过关开宝箱";
/// The reward dialog's notice that the cash service is not ready.
constexpr int kNotReadyTip = 4;
/// The refresh statistics' tab.
constexpr const char* kRefreshTab = "1";
/// The trigger of a level's cash in the cash log.
constexpr int kLevelCashTrigger = 1;

void Statistic(const std::string& code, const std::string& object, const std::string& entrance, const std::string& tab) {
  CompanySDKHelper::StatisticsFor103(0, code, object, entrance, tab);
}

// The amount text as a number; 0 when it is not a decimal number.
float Amount(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return 0.f;
  return static_cast<float>(value);
}

void MarkTaken(int order) {
  Prefs::Instance().SetBool(PrefsHelper::NumberedKey(PrefsKeyDef::WAGMOOR_REWARD_GET_STATUS_PRE, order + 1), true);
}

// The statistics after the balance was refreshed for the cash of `order`.
void OnUserInfoRefreshed(bool success, int order, const std::string& content) {
  if (!success) return;
  Analytics& analytics = Analytics::Instance();
  const float amount = Amount(content);
  Statistic("bubble_dollar_total", WagmoorSDK::GetCashText(), WagmoorSDK::GetCurrencyFlag(), kRefreshTab);
  Statistic("bubble_cash_receive", analytics.Get103CashDollar(amount), std::to_string(order + 1), kRefreshTab);
  Statistic("bubble_cash_remain", analytics.Get103CashDollar(amount), analytics.Get103CashDollar(), kRefreshTab);
  analytics.LogReceiveCash(order, kLevelCashTrigger, amount);
}

}  // namespace

void CompleteWindow::InitWagmoorReward() {
  ++mCashShowing;
  IsThisLevelTamblinRewardLevel = WagmoorHelper::DidThisLevelWagmoorLevelRewardValid(levelOrder);
  DidThisLevelGetTamblinReward =
      Prefs::Instance().GetBool(PrefsHelper::NumberedKey(PrefsKeyDef::WAGMOOR_REWARD_GET_STATUS_PRE, levelOrder + 1));
  WagmoorRewardRewardType = 0;
  ThisLevelWagmoorContent.clear();
  if (!IsThisLevelTamblinRewardLevel || DidThisLevelGetTamblinReward) return;
  engine::Handle<CompleteWindow> self(this);
  QueueFollowUp([self] {
    if (CompleteWindow* window = self.get()) window->ShowWagmoorReward();
  });
  InitWagmoorLevelRewardContent(levelOrder);
  if (WagmoorHelper::IsSDKReady()) GetWagmoorLevelRewardDollar();
}

void CompleteWindow::InitWagmoorLevelRewardContent(int order) {
  if (WagmoorHelper::DidPlayerArriveLimitedCash()) {
    ThisLevelWagmoorID = WagmoorHelper::kEventCapped;
    return;
  }
  const std::optional<int> id = WagmoorHelper::LevelMoneyId(order);
  if (!id) engine::Log::Error("CompleteWindow: the cash table has no row for order ", order);
  ThisLevelWagmoorID = id.value_or(WagmoorHelper::kEventCapped);
}

CompleteWindow::CashRequest CompleteWindow::CurrentCashRequest() {
  return {engine::Handle<CompleteWindow>(this), mCashShowing, levelOrder};
}

CompleteWindow* CompleteWindow::CashRequest::Window() const {
  CompleteWindow* window = self.get();
  return window && window->mCashShowing == showing ? window : nullptr;
}

void CompleteWindow::GetWagmoorLevelRewardDollar() {
  const CashRequest request = CurrentCashRequest();
  WagmoorSDK::LaunchEvent(ThisLevelWagmoorID, [request](bool success, const WagmoorSDK::RewardInCustomEvent& reward) {
    OnGetWagmoorLevelRewardDollarFinish(request, success, reward);
  });
}

void CompleteWindow::OnGetWagmoorLevelRewardDollarFinish(const CashRequest& request, bool success,
                                                        const WagmoorSDK::RewardInCustomEvent& reward) {
  if (!success) {
    GetWagmoorLevelRewardCoin(request);
    return;
  }
  // The SDK may pay its coins for the level's event (at the cash cap): they show as coins.
  if (reward.RewardType == WagmoorSDK::RewardInCustomEvent::RewardTypeCoin) {
    OnGetWagmoorLevelRewardCoinFinish(request, true, reward);
    return;
  }
  if (CompleteWindow* window = request.Window()) {
    window->WagmoorRewardRewardType = WagmoorRewardAniDialog::kTypeCash;
    window->ThisLevelWagmoorContent = reward.RewardContent;
  }
  const std::string content = reward.RewardContent;
  const float amount = Amount(content);
  GameSensorsModel::Instance().dollarGet = amount;
  const std::string flag = WagmoorSDK::GetCurrencyFlag();
  GameSensorsDataHelper::TrackWithLevelInfo(
      "bubble_cash_receive",
      {KV::New("cash_type", kCashType), KV::New("cash_number", amount), KV::New("cash_money", flag)});
  const int order = request.order;
  WagmoorSDK::UpdateUserInfo([order, content](bool refreshed) { OnUserInfoRefreshed(refreshed, order, content); });
  Prefs::Instance().SetBool(PrefsKeyDef::NEED_PLAY_MAP_WAGMOOR_CASH_ANI, true);
  MarkTaken(order);
  Statistic("bubble_dollar_value", content, flag, std::to_string(order + 1));
}

void CompleteWindow::GetWagmoorLevelRewardCoin(const CashRequest& request) {
  WagmoorSDK::LaunchEvent(WagmoorHelper::kEventCoin, [request](bool success, const WagmoorSDK::RewardInCustomEvent& reward) {
    OnGetWagmoorLevelRewardCoinFinish(request, success, reward);
  });
}

void CompleteWindow::OnGetWagmoorLevelRewardCoinFinish(const CashRequest& request, bool success,
                                                      const WagmoorSDK::RewardInCustomEvent& reward) {
  CompleteWindow* window = request.Window();
  if (!success) {
    // Not taken: the next win of the level asks again.
    if (window) window->WagmoorRewardRewardType = 0;
    return;
  }
  if (window) {
    window->WagmoorRewardRewardType = WagmoorRewardAniDialog::kTypeCoin;
    window->ThisLevelWagmoorContent = reward.RewardContent;
  }
  MarkTaken(request.order);
}

void CompleteWindow::ShowWagmoorReward() {
  if (WagmoorRewardRewardType == WagmoorRewardAniDialog::kTypeCash ||
      WagmoorRewardRewardType == WagmoorRewardAniDialog::kTypeCoin) {
    // The SDK's coins are its own: nothing is added to the player's balance.
    if (WagmoorRewardAniDialog::Show(WagmoorRewardRewardType, ThisLevelWagmoorContent)) return;
  }
  RewardDialog::Show(0, kNotReadyTip, false);
}

}  // namespace bubble
