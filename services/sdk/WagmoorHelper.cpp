/*
 * Applies the game's rules for cash rewards on top of WagmoorSDK. Balance, country and currency
 * symbol come from that class's cache, so the cap, the amount texts and the choice of prize row
 * follow the last successful refresh rather than a live query. Reward ids and prize rows come from
 * the data tables. A prize request passes the gate and the readiness test, goes out through
 * WagmoorSDK, and its answer is translated into a Prize for the caller.
 */
#include "services/sdk/WagmoorHelper.h"

#include <cmath>
#include <cstdio>
#include <utility>

#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/TournamentCashData.h"
#include "core/tables/WagmoorRewardData.h"
#include "engine/Log.h"
#include "core/common/GameConfig.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/CompanySDKInterfacesWagmoor.h"
#include "services/sdk/SdkSettings.h"
#include "services/sdk/WagmoorSDK.h"

namespace bubble {
namespace {

using Android = CompanySDKInterfacesWagmoor::Android;

constexpr std::size_t kApiKeyLength = 25;
constexpr std::size_t kApiSecretLength = 32;
constexpr double kWholeFrom = 1000;
constexpr const char* kUsCountry = "US";
constexpr const char* kUsFlag = "$";

// Two decimals, a half rounded away from zero as the amount format does: the exact decimal
// expansion of the double decides, so 0.125 gives "0.13" and 1.005 (just below) "1.00".
std::string TwoDecimals(double number) {
  // The largest double has 309 digits before the point; with the point, 40 decimals and the
  // terminator that makes 351 characters, which fit.
  char exact[400];
  std::snprintf(exact, sizeof exact, "%.40f", std::fabs(number));
  std::string digits(exact);
  const std::size_t point = digits.find('.');
  std::string kept = digits.substr(0, point) + digits.substr(point + 1, 2);  // the hundredths as digits
  if (digits[point + 3] >= '5') {
    // Adds one hundredth by hand, carrying through nines: 9.999 is kept as "999", becomes "000"
    // with a carry left over, then "1000", and the point turns it into "10.00".
    int i = static_cast<int>(kept.size()) - 1;
    for (; i >= 0 && kept[static_cast<std::size_t>(i)] == '9'; --i) kept[static_cast<std::size_t>(i)] = '0';
    if (i < 0) kept.insert(kept.begin(), '1');
    else ++kept[static_cast<std::size_t>(i)];
  }
  kept.insert(kept.size() - 2, ".");
  // The sign is dropped when all kept digits are zero, so -0.001 reads "0.00" and not "-0.00".
  const bool negative = number < 0 && kept.find_first_not_of("0.") != std::string::npos;
  return negative ? "-" + kept : kept;
}

}  // namespace

bool WagmoorHelper::LoadSettings() {
  const nlohmann::json* root = SdkSettings::Load();
  if (!root) return false;
  bool ok = SdkSettings::ReadSecret(
      *root, "WagmoorApiKey", [](std::string_view v) { return SdkSettings::IsUpperAlnum(v, kApiKeyLength); }, api_key);
  // `&=` does not short-circuit, so the secret is read, and its own error logged, even when the
  // key was refused.
  ok &= SdkSettings::ReadSecret(
      *root, "WagmoorApiSecret", [](std::string_view v) { return SdkSettings::IsUpperAlnum(v, kApiSecretLength); },
      api_secret);
  return ok;
}

void WagmoorHelper::InitWagmoor(int userFrom) {
  LoadSettings();
  Android::Init(std::to_string(CompanySDKID::Cid), CompanySDKID::DataChannel, CompanySDKID::IDForProtocol105, userFrom,
                api_key, api_secret, GameConfig::debug_version, false, api_key, api_secret);
}

bool WagmoorHelper::CanShowWagmoor() { return CompanySDKHelper::BuyForGetUserType() != -1; }

bool WagmoorHelper::IsSDKReady() { return Android::IsSDKReady(); }

bool WagmoorHelper::DidPlayerArriveLimitedCash() {
  const std::string country = WagmoorSDK::GetCountry();
  bool limited = false;
  for (std::string_view c : CashLimitedCountrys) limited |= country == c;
  if (!limited) return false;
  const std::string flag = WagmoorSDK::GetCurrencyFlag();
  // The cap follows the cached symbol, not the country that passed the test above: a player in
  // "IN" whose cached symbol is "$" is capped at 8, not 540.
  const double cap = flag == "R$" ? kCapBrazil : flag == "₹" ? kCapIndia : kCapOther;
  return WagmoorSDK::GetCash() >= cap;
}

int WagmoorHelper::CappedEvent(int eventNumber) { return DidPlayerArriveLimitedCash() ? kEventCapped : eventNumber; }

std::string WagmoorHelper::HandleWagmoorCashStringForDiffrentCountry(double number) {
  if (!std::isfinite(number)) {
    engine::Log::Error("A cash amount that is not a number is shown as 0.00");
    return "0.00";
  }
  if (std::fabs(number) < kWholeFrom) return TwoDecimals(number);
  char out[64];
  // Truncation comes first because "%.0f" alone rounds: 1234.7 would be shown as 1235 instead of
  // 1234.
  std::snprintf(out, sizeof out, "%.0f", std::trunc(number));
  return out;
}

std::string WagmoorHelper::CashText(double number) {
  return CurrencyFlagConverter(WagmoorSDK::GetCurrencyFlag()) + HandleWagmoorCashStringForDiffrentCountry(number);
}

std::optional<int> WagmoorHelper::LevelMoneyId(int levelOrder) {
  // Level orders count from 0 and the table's levels from 1, so order 4 finds the row whose Level
  // is 5.
  for (const auto& [id, row] : WagmoorRewardData::Instance().dataMap)
    if (row.Level == levelOrder + 1) return row.Money_ID;
  return std::nullopt;
}

bool WagmoorHelper::DidThisLevelWagmoorLevelRewardValid(int levelOrder) {
  return CanShowWagmoor() && LevelMoneyId(levelOrder).has_value();
}

const TournamentCashData* WagmoorHelper::GetCashData(std::string& prizeFlag) {
  const std::string country = WagmoorSDK::GetCountry();
  const TournamentCashData* us = nullptr;
  for (const auto& [id, row] : TournamentCashData::Instance().dataMap) {
    if (row.country == country) {
      prizeFlag = WagmoorSDK::GetCurrencyFlag();
      return &row;
    }
    // Remembered as the fallback while the search goes on; a row for the player's own country
    // still wins, wherever it stands in the table.
    if (!us && row.country == kUsCountry) us = &row;
  }
  if (us) prizeFlag = kUsFlag;
  else engine::Log::Error("The cash-prize table has no row for ", country, " nor for ", kUsCountry);
  return us;
}

void WagmoorHelper::ShowSlot(int sceneID, const std::function<void()>& action) {
  // An empty action is replaced by one that does nothing, because WagmoorSDK logs a warning for a
  // page opened without an exit action.
  WagmoorSDK::ShowSlot(sceneID, action ? action : [] {});
}

void WagmoorHelper::OpenDetail(const std::function<void()>& action) { WagmoorSDK::OpenDetail(action ? action : [] {}); }

void WagmoorHelper::OpenCashOut(const std::function<void()>& action) {
  WagmoorSDK::OpenCashOut(action ? action : [] {});
}

// Translates the SDK's reward codes into the dialog's. WagmoorSDK already refuses an answer with
// another code, so a paid prize does not arrive here with an unknown type.
int WagmoorHelper::TreasureTypeOf(int rewardType) {
  if (rewardType == WagmoorSDK::RewardInCustomEvent::RewardTypeCash) return kTreasureCash;
  if (rewardType == WagmoorSDK::RewardInCustomEvent::RewardTypeCoin) return kTreasureCoin;
  return 0;
}

bool WagmoorHelper::LaunchPrize(int eventNumber, std::function<void(const Prize&)> done) {
  // On false `done` is dropped without being called, so the caller has to handle the refusal from
  // the return value.
  if (!CanShowWagmoor() || !IsSDKReady()) return false;
  WagmoorSDK::LaunchEvent(eventNumber, [done = std::move(done)](bool success,
                                                              const WagmoorSDK::RewardInCustomEvent& reward) {
    Prize prize;
    if (success) {
      prize = {true, TreasureTypeOf(reward.RewardType), reward.RewardContent};
      // The refresh is requested and the map flag set before `done` runs, so a callback that reads
      // the flag finds it set.
      WagmoorSDK::UpdateUserInfo({});
      Prefs::Instance().SetBool(PrefsKeyDef::NEED_PLAY_MAP_WAGMOOR_CASH_ANI, true);
    }
    if (done) done(prize);
  });
  return true;
}

}  // namespace bubble
