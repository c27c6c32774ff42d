#include "economy/ADCoinHelper.h"

#include <charconv>
#include <string>

#include "core/common/TimeHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"

namespace bubble {

void ADCoinHelper::InitADCoinCount() {
  Prefs& prefs = Prefs::Instance();
  const std::string today = TimeHelper::GetDateNow();
  if (prefs.GetString(PrefsKeyDef::AD_COIN_DAY, "") != today) {
    prefs.SetInt(PrefsKeyDef::AD_COIN_BUBBLE_COUNT, kBubbleOffersPerDay);
    prefs.SetInt(PrefsKeyDef::AD_COIN_STORE_COUNT, kStoreOffersPerDay);
    prefs.SetInt(PrefsKeyDef::AD_COIN_BUBBLE_REFUSE_COUNT, kBubbleRefusalsPerDay);
    prefs.SetInt(PrefsKeyDef::AD_COIN_STORE_REFUSE_COUNT, kStoreRefusalsPerDay);
    prefs.SetInt(PrefsKeyDef::REWARD_COIN_VIDEO_COUNT, kDoubleRewardVideosPerDay);
    prefs.SetString(PrefsKeyDef::AD_COIN_DAY, today);
  }
  adCoinBubbleCount = prefs.GetInt(PrefsKeyDef::AD_COIN_BUBBLE_COUNT, kBubbleOffersPerDay);
  adCoinStoreCount = prefs.GetInt(PrefsKeyDef::AD_COIN_STORE_COUNT, kStoreOffersPerDay);
  adCoinBubbleRefuseCount = prefs.GetInt(PrefsKeyDef::AD_COIN_BUBBLE_REFUSE_COUNT, kBubbleRefusalsPerDay);
  adCoinStoreRefuseCount = prefs.GetInt(PrefsKeyDef::AD_COIN_STORE_REFUSE_COUNT, kStoreRefusalsPerDay);
  rewardCoinVideoCount = prefs.GetInt(PrefsKeyDef::REWARD_COIN_VIDEO_COUNT, kDoubleRewardVideosPerDay);
  const std::string last = prefs.GetString(PrefsKeyDef::LAST_GET_AD_COIN_STORE_TIME, "0");
  std::int64_t seconds = 0;
  auto [end, ec] = std::from_chars(last.data(), last.data() + last.size(), seconds);
  lastGetADCoinStoreTime = ec == std::errc() && end == last.data() + last.size() ? seconds : 0;
}

bool ADCoinHelper::CanShowADCoinDialog(int /*type*/) { return false; }

}  // namespace bubble
