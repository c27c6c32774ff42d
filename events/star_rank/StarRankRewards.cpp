// StarRankListController's final reward: the reward of a rank and the cash path.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "core/common/KV.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/TournamentRewardData.h"
#include "engine/Log.h"
#include "events/StarRankListController.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/CompanySDKID.h"
#include "services/sdk/WagmoorHelper.h"
#include "services/sdk/WagmoorRewardAniDialog.h"
#include "services/sdk/WagmoorSDK.h"

namespace bubble {
namespace {

constexpr int kPaidTopPlaces = 10;
// Places 6 to 10 share the last column: rank 8 gives min(8, 6) = 6.
constexpr int kCashColumns = 6;

void Statistic(const char* code, const std::string& object, const std::string& entrance, const char* tab) {
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, code, object, entrance, tab);
}

/// Hands the cash to the waiting continuation, once.
void Finish(float cash) {
  // An empty continuation, as after the final dialog's timeout cleared it, is skipped.
  if (auto done = std::move(StarRankListController::Instance().OnMoneyGet)) done(cash);
}

}  // namespace

// `topSix` is written only for the paid places of the top group, so callers must set it to 0
// first.
StarRankRewardData StarRankListController::GetReward(int rank, int& topSix) const {
  StarRankRewardData reward;
  // No rank (0) is no place: it must not read as first.
  if (rank < 1) return reward;
  // A row's Rank is the last place it covers, and the rows must be in ascending order because the
  // first match wins. With rows for 1, 3 and 10, rank 2 gets the row for 3, and rank 11 gets an
  // all-zero reward.
  if (const auto* rows = TournamentRewardData::Instance().rewardGroupDatas.find(userGroup))
    for (const TournamentRewardData& row : *rows)
      if (row.Rank >= rank) {
        reward = {row.Coins, row.Bomb, row.Beam, row.DollarID};
        break;
      }
  if (userGroup == kTopGroup && rank <= kPaidTopPlaces) topSix = std::min(rank, kCashColumns);
  return reward;
}

void StarRankListController::GetMoneyReward(float dollarID, std::function<void(float)> onMoneyGet) {
  // Stored before any check, since the early exits answer through it at once. Only one request can
  // wait: a new call replaces the previous continuation.
  OnMoneyGet = std::move(onMoneyGet);
  if (!WagmoorHelper::IsSDKReady()) return Finish(0);
  // The float carries an event number, not an amount of money.
  int id = static_cast<int>(dollarID);
  engine::Log::Info("cashLevel ", id);
  // A reward without cash has id 0 and is answered without launching an event.
  if (id <= 0) return Finish(0);
  // A player at the country's cash cap gets the SDK's coins (event 1) instead of more cash.
  id = WagmoorHelper::CappedEvent(id);
  WagmoorSDK::LaunchEvent(id, [](bool success, const WagmoorSDK::RewardInCustomEvent& reward) {
    if (!success) return Finish(0);
    const std::string& text = reward.RewardContent;
    float cash = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), cash);
    // The whole text must be a number: "1.50" passes, while "1,50" stops at the comma and is
    // refused. from_chars also accepts "inf" and "nan", hence the finite check.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(cash) || cash < 0) {
      engine::Log::Error("League reward: the cash SDK's amount \"", text, "\" is not a number; no cash");
      return Finish(0);
    }
    if (reward.RewardType == WagmoorSDK::RewardInCustomEvent::RewardTypeCoin) {
      // The capped prize is the SDK's coins: its treasure shows them; no cash goes on the pack.
      WagmoorRewardAniDialog::Show(WagmoorHelper::kTreasureCoin, text);
      return Finish(0);
    }
    const std::string flag = WagmoorSDK::GetCurrencyFlag();
    GameSensorsDataHelper::TrackWithLevelInfo("bubble_cash_receive", {KV::New("cash_type", "排位赛奖励"),
                                                                     KV::New("cash_number", cash),
                                                                     KV::New("cash_money", flag)});
    // Payment does not wait for this refresh. Only the statistics do, because they report the
    // player's total, and they are dropped if it fails.
    WagmoorSDK::UpdateUserInfo([cash, flag](bool updated) {
      if (!updated) return;
      Analytics& analytics = Analytics::Instance();
      const int level = PrefsHelper::Instance().GetCurrentLevelId();
      Statistic("bubble_dollar_total", WagmoorSDK::GetCashText(), flag, "6");
      Statistic("bubble_cash_receive", analytics.Get103CashDollar(cash), std::to_string(level + 1), "3");
      Statistic("bubble_cash_remain", analytics.Get103CashDollar(cash), analytics.Get103CashDollar(), "3");
      analytics.LogReceiveCash(level, 3, cash);
    });
    // Stored before Finish, so the flag is already set when the continuation runs.
    Prefs::Instance().SetBool(PrefsKeyDef::NEED_PLAY_MAP_WAGMOOR_CASH_ANI, true);
    Finish(cash);
  });
}

}  // namespace bubble
