/*
 * Decides when an advert may show, reports the show to analytics and leaves the display to
 * AdsManager. Awake keeps one controller alive and schedules InitADs, which hands over the unit
 * ids. A finished level passes CanShowAd and then the inherited HandleAd, while rewarded videos go
 * straight to AdsManager. The banner is polled by a routine, because it may still be loading when
 * it is asked for.
 */
#include "services/ads/GameAdsController.h"

#include <array>
#include <utility>

#include "core/common/KV.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "services/ads/AdsID.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/analytics/GameSensorsEvent.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/GameRemoteConfig.h"

namespace bubble {
namespace {

void TrackShow(const char* adType, const std::string& videoType, const std::string& unit) {
  GameSensorsDataHelper::Track(GameSensorsEvent::BUBBLE_AD_SHOW,
                               {KV::New("ad_type", adType), KV::New("video_type", videoType), KV::New("ad_id", unit)});
}

std::mutex& UnitLock() {
  static std::mutex lock;
  return lock;
}
// Callers hold UnitLock for as long as they use the reference. The enumerator's value is the
// index, so another LoadedUnit needs a larger array.
std::array<std::string, 3>& Units() {
  static std::array<std::string, 3> units;
  return units;
}

}  // namespace

std::string GameAdsController::LoadedUnitId(LoadedUnit which) {
  std::lock_guard<std::mutex> guard(UnitLock());
  return Units()[static_cast<std::size_t>(which)];
}

void GameAdsController::SetLoadedUnit(LoadedUnit which, std::string unit) {
  std::lock_guard<std::mutex> guard(UnitLock());
  Units()[static_cast<std::size_t>(which)] = std::move(unit);
}

void GameAdsController::Awake() {
  // A second controller destroys its own object and leaves before scheduling InitADs, so the ids
  // aren't registered twice.
  if (sInstance && sInstance != this) {
    world().Destroy(gameObject());
    return;
  }
  sInstance = this;
  world().DontDestroyOnLoad(gameObject());
  Invoke("InitADs", kAdsSetupDelaySeconds, [this] { InitADs(); });
}

GameAdsController::~GameAdsController() {
  // A discarded duplicate must not clear the pointer to the surviving controller.
  if (sInstance == this) sInstance = nullptr;
}

void GameAdsController::InitADs() {
  AdsID::LoadSettings();
  // The swap has to stand between LoadSettings and the calls below, which pass on whatever ids are
  // current. The app id is the same for either channel.
  if (CompanySDKHelper::BuyForGetChannel() == kZirudeChannel) {
    AdsID::AdsBannerID = AdsID::Zirude::AdsBannerID;
    AdsID::AdsInterstitialID = AdsID::Zirude::AdsInterstitialID;
    AdsID::AdsRewardVideoID = AdsID::Zirude::AdsRewardVideoID;
  }
  AdsManager& ads = AdsManager::Instance();
  ads.init(AdsID::AdsAppID);
  ads.initBanner(AdsID::AdsBannerID);
  ads.addInterstitialId(AdsID::AdsInterstitialID);
  ads.addRewardedVideoId(AdsID::AdsRewardVideoID);
}

// ---------------------------------------------------------------------------------------------
// Interstitials.

bool GameAdsController::IsNoAdsValid() const { return Prefs::Instance().GetBool(PrefsKeyDef::NO_ADS_FLAG, false); }

bool GameAdsController::CanShowAd() const {
  // The gate includes its bound: with a remote level of 5, a highest unlocked level of 5 passes
  // and 4 does not.
  return PrefsHelper::Instance().GetMaxUnlockedLevelId() >= GameRemoteConfig::GetLong(GameRemoteConfig::AD_LEVEL) &&
         !IsNoAdsValid();
}

void GameAdsController::OnGameFinish(Action onAdsFinish) {
  if (!CanShowAd()) {
    if (onAdsFinish) onAdsFinish();
    return;
  }
  // Read anew at each finish and set before HandleAd, so a changed remote interval applies from
  // the next finished level.
  cdTime = GameRemoteConfig::GetLong(GameRemoteConfig::AD_INTERVAL);
  HandleAd(std::move(onAdsFinish));
}

bool GameAdsController::IsDynamicAdValid() { return AdsManager::Instance().isInterstitialValid(AdsID::AdsInterstitialID); }

void GameAdsController::ShowDynamicAd(Action onAdsFinish) {
  // Sent before the show is requested, so the event is counted even when the display then fails.
  TrackShow(kInterstitialType, kNoVideoType, InterstitialADID());
  AdsManager::Instance().interstitialAds(AdsID::AdsInterstitialID, std::move(onAdsFinish));
}

// ---------------------------------------------------------------------------------------------
// Rewarded videos.

bool GameAdsController::IsRewardedVideoValid() const {
  return AdsManager::Instance().isRewardedVideoValid(AdsID::AdsRewardVideoID);
}

void GameAdsController::HandleRewardAD(Action onAdsFinish, Action onAdsFail, const std::string& videoType) {
  if (!IsRewardedVideoValid()) return;
  TrackShow(kRewardedType, videoType, RewardVideoADID());
  AdsManager::Instance().rewardedVideo(AdsID::AdsRewardVideoID, std::move(onAdsFinish), std::move(onAdsFail));
}

// ---------------------------------------------------------------------------------------------
// The banner.

void GameAdsController::ShowBanner() {
  if (AdsManager::Instance().isScreenSupportBanner() && !IsNoAdsValid()) StartRoutine(ShowBannerView());
}

engine::Routine GameAdsController::ShowBannerView() {
  // Until a banner has loaded, StartBanner returns without effect, so the loop tries again at each
  // fixed step. It ends once the banner is visible or the no-ads flag is set.
  while (!AdsManager::Instance().IsBannerVisiable() && !IsNoAdsValid()) {
    StartBanner();
    co_await engine::WaitForFixedUpdate();
  }
}

void GameAdsController::StartBanner() {
  AdsManager& ads = AdsManager::Instance();
  if (!ads.isBannerValid() || ads.IsBannerVisiable() || IsNoAdsValid()) return;
  TrackShow(kBannerType, kNoVideoType, BannerADID());
  ads.setBannerVisiable(true);
}

void GameAdsController::HideBanner() {
  // Routines stop first: one still waiting for a load would bring the banner back at a later fixed
  // step.
  StopAllRoutines();
  StopBanner();
}

void GameAdsController::StopBanner() { AdsManager::Instance().setBannerVisiable(false); }

}  // namespace bubble
