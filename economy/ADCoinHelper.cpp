/*
 * Decides whether a free-coin offer may be shown and keeps the daily allowances behind that
 * decision. The counts live in static members, and each setter writes the member and its stored
 * preference together, so the two stay in step. InitADCoinCount has to run before the checks are
 * used, since it loads today's counts or refills them. CanShowADCoinDialog then weighs the counts
 * against payment, waiting times, the kind of level and the availability of a video, while the
 * dialog lowers the counts through the setters.
 */
#include "economy/ADCoinHelper.h"

#include <charconv>
#include <cstdint>

#include "board/LevelFlowHooks.h"
#include "core/common/GameData.h"
#include "core/common/TimeHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "economy/PayCountHelper.h"
#include "engine/Log.h"
#include "services/ads/GameAdsController.h"

namespace bubble {
namespace {

// The stored payout time; a text that is no whole number reads as never (logged).
std::int64_t ParseSeconds(const std::string& text) {
  std::int64_t seconds = 0;
  // from_chars stops at the first character that is no digit, so the end must be compared too:
  // "12a" parses as 12 but is rejected here. Empty text and values too large for 64 bits fail
  // through ec.
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  if (ec != std::errc() || end != text.data() + text.size()) {
    engine::Log::Error("ADCoinHelper: the stored store-offer time \"", text, "\" is no number; read as never");
    return 0;
  }
  return seconds;
}

}  // namespace

void ADCoinHelper::InitADCoinCount() {
  Prefs& prefs = Prefs::Instance();
  const std::string today = TimeHelper::GetDateNow();
  // Only equality counts: with no stored day, or any other date, all five counts start afresh.
  if (prefs.GetString(PrefsKeyDef::AD_COIN_DAY, "") == today) {
    adCoinBubbleCount = prefs.GetInt(PrefsKeyDef::AD_COIN_BUBBLE_COUNT, 0);
    adCoinStoreCount = prefs.GetInt(PrefsKeyDef::AD_COIN_STORE_COUNT, 0);
    refuseCoinCount = prefs.GetInt(PrefsKeyDef::AD_COIN_BUBBLE_REFUSE_COUNT, 0);
    refuseStoreCount = prefs.GetInt(PrefsKeyDef::AD_COIN_STORE_REFUSE_COUNT, 0);
    rewardCoinVideoCount = prefs.GetInt(PrefsKeyDef::REWARD_COIN_VIDEO_COUNT, 0);
  } else {
    SetAdCoinBubbleCount(kBubbleOffersPerDay);
    SetAdCoinStoreCount(kStoreOffersPerDay);
    SetRefuseCoinCount(kRefusalsPerDay);
    SetRefuseStoreCount(kRefusalsPerDay);
    SetRewardCoinVideoCount(kDoubleRewardVideosPerDay);
    // Stored after the counts, so a start that breaks off before this point refills them again
    // next time.
    prefs.SetString(PrefsKeyDef::AD_COIN_DAY, today);
  }
  // Read outside the day check: the wait between store offers carries on past midnight. The
  // default "0" makes the interval equal to the current time.
  timeForGetCoinStore = prefs.GetString(PrefsKeyDef::LAST_GET_AD_COIN_STORE_TIME, "0");
}

void ADCoinHelper::SetAdCoinBubbleCount(int count) {
  adCoinBubbleCount = count;
  Prefs::Instance().SetInt(PrefsKeyDef::AD_COIN_BUBBLE_COUNT, count);
}

void ADCoinHelper::SetAdCoinStoreCount(int count) {
  adCoinStoreCount = count;
  Prefs::Instance().SetInt(PrefsKeyDef::AD_COIN_STORE_COUNT, count);
}

void ADCoinHelper::SetTimeForGetCoinStore(std::string seconds) {
  timeForGetCoinStore = std::move(seconds);
  // Stores the member, because the parameter has just been moved from.
  Prefs::Instance().SetString(PrefsKeyDef::LAST_GET_AD_COIN_STORE_TIME, timeForGetCoinStore);
}

void ADCoinHelper::SetRefuseCoinCount(int count) {
  refuseCoinCount = count;
  Prefs::Instance().SetInt(PrefsKeyDef::AD_COIN_BUBBLE_REFUSE_COUNT, count);
}

void ADCoinHelper::SetRefuseStoreCount(int count) {
  refuseStoreCount = count;
  Prefs::Instance().SetInt(PrefsKeyDef::AD_COIN_STORE_REFUSE_COUNT, count);
}

void ADCoinHelper::SetRewardCoinVideoCount(int count) {
  rewardCoinVideoCount = count;
  Prefs::Instance().SetInt(PrefsKeyDef::REWARD_COIN_VIDEO_COUNT, count);
}

bool ADCoinHelper::HasPay() { return PayCountHelper::GetPayCount() > 0.f; }

// Gives the first reason that applies, as a number: 1 not unlocked, 2 has paid, 3 no video ready,
// 0 none of these. A paying player without a video therefore gets 2. Counts and waiting times are
// not looked at here.
int ADCoinHelper::CoinBubbleRefusal() {
  if (!Prefs::Instance().GetBool(PrefsKeyDef::AD_COIN_UNLOCK, false)) return 1;
  if (HasPay()) return 2;
  if (!RewardedVideoLoaded()) return 3;
  return 0;
}

// The limit itself passes: exactly kStoreIntervalSeconds after the last payout the offer is
// allowed. A clock set back before that payout gives a negative interval and so a refusal.
bool ADCoinHelper::CheckInterval() {
  const std::int64_t interval = TimeHelper::GetTimeNow() - ParseSeconds(timeForGetCoinStore);
  engine::Log::Info("interval ", interval);
  return interval >= kStoreIntervalSeconds;
}

bool ADCoinHelper::RewardedVideoLoaded() {
  const GameAdsController* ads = GameAdsController::Instance();
  // Without an ads controller there is no video, so both kinds of offer are refused.
  return ads && ads->IsRewardedVideoValid();
}

// Not a pure question: a yes for the coin bubble also restarts its waiting time, so ask only when
// the offer will really be opened. The store exit's wait starts at the payout instead.
bool ADCoinHelper::CanShowADCoinDialog(int type) {
  bool can = false;
  if (type == kOfferCoinBubble) {
    can = Prefs::Instance().GetBool(PrefsKeyDef::AD_COIN_UNLOCK, false) && refuseCoinCount > 0 && !HasPay() &&
          TimeHelper::adIntervalTime <= 0 && adCoinBubbleCount >= 1 && !GameData::Instance().challengeLevel &&
          !LevelFlowHooks::Shared().isBossLevel() && RewardedVideoLoaded();
    if (can) TimeHelper::adIntervalTime = kCoinBubbleIntervalSeconds;
  } else if (type == kOfferStoreExit) {
    can = refuseStoreCount >= 1 && !HasPay() && adCoinStoreCount >= 1 && CheckInterval() && RewardedVideoLoaded();
  } else {
    return false;
  }
  // Refusals in challenge levels are left out of the log, for both kinds of offer.
  if (!can && !GameData::Instance().challengeLevel) LogRefusal(type);
  return can;
}

// Prints the values for both kinds whichever was asked for. The unlock flag and the boss level are
// not in the line, so a refusal with all printed values in order points to one of those or to the
// store's waiting time.
void ADCoinHelper::LogRefusal(int type) {
  engine::Log::Info("No free-coin offer of kind ", type, ": bubbles ", adCoinBubbleCount, ", store ", adCoinStoreCount,
                    ", declines ", refuseCoinCount, "/", refuseStoreCount, ", paid ", HasPay(), ", interval ",
                    TimeHelper::adIntervalTime, ", video ", RewardedVideoLoaded());
}

}  // namespace bubble
