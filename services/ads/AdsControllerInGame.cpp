/*
 * Decides between an interstitial and carrying on at once, using two shared stamps in whole
 * seconds.
 */
#include "services/ads/AdsControllerInGame.h"

#include <utility>

#include "engine/Clock.h"

namespace bubble {

std::int64_t AdsControllerInGame::GetTimestamp() { return engine::Clock::Shared().DeviceUtcMillis(); }

void AdsControllerInGame::ResetCoolDown() {
  cdTime = kDefaultCoolDownSeconds;
  levelBeginTimeAfterLastAds = kNoStamp;
  lastAdsShowTime = kNoStamp;
}

void AdsControllerInGame::OnGameBegin() {
  // True with no stamps (-1 >= -1) and after an advert, when both are equal; later starts leave
  // the running cool-down alone.
  if (lastAdsShowTime >= levelBeginTimeAfterLastAds) levelBeginTimeAfterLastAds = Now();
}

void AdsControllerInGame::HandleAd(Action onAdsFinish) {
  const std::int64_t now = Now();
  // With a start of 1000 and 90 seconds, 1089 is refused and 1090 allowed.
  if (now - levelBeginTimeAfterLastAds < cdTime || !IsDynamicAdValid()) {
    if (onAdsFinish) onAdsFinish();
    if (IsStaticAdValid()) ShowStaticAd();
    return;
  }
  ShowDynamicAd(std::move(onAdsFinish));
  lastAdsShowTime = now;
  levelBeginTimeAfterLastAds = now;
}

}  // namespace bubble
