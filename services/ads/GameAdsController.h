#pragma once
// The advert policy and the one entry point through which the game asks for adverts:
//
//   // After a level (won, lost, quit or restarted): maybe an interstitial, then go on.
//   GameAdsController::Instance()->OnGameFinish([] { ShowResult(); });
//
//   // A reward for a video: check first, else tell the player none is ready.
//   GameAdsController* ads = GameAdsController::Instance();
//   if (ads && ads->IsRewardedVideoValid())
//     ads->HandleRewardAD([] { GiveReward(); }, [] { /* closed early: nothing */ }, "复活");
//   else
//     ShowNotReadyNotice();   // the "Normal_adsnotready" text
//
//   ads->ShowBanner();   // when a level starts;  ads->HideBanner();  when the map shows
//
// Interstitials come only once the current mode's highest unlocked level order reaches the
// remote "ad_level" (default 5), never with the stored "no_ads_flag", and at least the remote
// "ad_interval" seconds (default 90) after the last one (or after play first began). The no-ads
// flag also stops the banner, never rewarded videos.
//
// Continuations: OnGameFinish's runs exactly once, inside the call when no interstitial shows,
// else at the advert wrapper's drain after the interstitial closed or failed to show.
// HandleRewardAD's `onAdsFinish` runs when the video earned its reward (the SDK reported it
// before the decision 0.25 s of real time after the close), else `onAdsFail`; exactly one of
// them, once, on the main thread, a frame or more after the close. With no video loaded
// HandleRewardAD does nothing at all. If the SDK never reports the end of a shown advert, no
// continuation runs.
//
// A component on a persistent object of the start scene, which it keeps across scene loads; the
// advert wrapper is set up 1 s after it is created. Main thread only, except SetLoadedUnit.

#include <mutex>
#include <string>

#include "services/ads/AdsControllerInGame.h"

namespace bubble {

class GameAdsController : public AdsControllerInGame {
 public:
  /// Seconds after creation at which the advert wrapper is set up.
  static constexpr double kAdsSetupDelaySeconds = 1.0;
  /// The install channel that uses its own advert units.
  static constexpr const char* kZirudeChannel = "zirude";
  /// Analytics values of the advert kinds and of "no purpose".
  static constexpr const char* kInterstitialType = "插屏广告";
  static constexpr const char* kRewardedType = "视频广告";
  static constexpr const char* kBannerType = "banner广告";
  static constexpr const char* kNoVideoType = "空";
  /// The purpose tags of rewarded videos (`videoType`).
  static constexpr const char* kVideoRevive = "复活";
  static constexpr const char* kVideoDoubleReward = "关卡奖励翻倍";
  static constexpr const char* kVideoCoinsInLevel = "关卡免费金币";
  static constexpr const char* kVideoCoinsInStore = "商店免费金币";
  static constexpr const char* kVideoCoinsInPiggyBank = "存钱罐免费金币";

  /// The controller of the start scene; null before it is created or after it is gone.
  static GameAdsController* Instance() { return sInstance; }

  /// The end-of-level chance of an interstitial (see above); `onAdsFinish` may be empty.
  void OnGameFinish(Action onAdsFinish);
  /// The level gate and the no-ads flag allow interstitials.
  bool CanShowAd() const;
  /// The stored "no_ads_flag": interstitials and the banner are off.
  bool IsNoAdsValid() const;
  /// A rewarded video is loaded.
  bool IsRewardedVideoValid() const;
  /// Shows a rewarded video (see above); `videoType` is only reported.
  void HandleRewardAD(Action onAdsFinish, Action onAdsFail, const std::string& videoType);
  /// Without the no-ads flag: shows the banner at the first fixed step after one has loaded.
  void ShowBanner();
  /// Stops every banner routine and hides the banner.
  void HideBanner();
  /// Hides the banner, leaving the routines.
  void StopBanner();

  // The slots of the cool-down: no static advert; the dynamic one is the interstitial.
  bool IsStaticAdValid() override { return false; }
  void ShowStaticAd() override {}
  bool IsDynamicAdValid() override;
  void ShowDynamicAd(Action onAdsFinish) override;

  /// The unit id of the last banner, interstitial and rewarded video that loaded ("" until
  /// then): the "ad_id" of the advert events. Written by the advert wrapper from any thread.
  enum class LoadedUnit { Banner, Interstitial, RewardedVideo };
  static std::string BannerADID() { return LoadedUnitId(LoadedUnit::Banner); }
  static std::string InterstitialADID() { return LoadedUnitId(LoadedUnit::Interstitial); }
  static std::string RewardVideoADID() { return LoadedUnitId(LoadedUnit::RewardedVideo); }
  static std::string LoadedUnitId(LoadedUnit which);
  static void SetLoadedUnit(LoadedUnit which, std::string unit);

  void Awake() override;
  ~GameAdsController() override;

 private:
  void InitADs();
  void StartBanner();
  engine::Routine ShowBannerView();

  static inline GameAdsController* sInstance = nullptr;
};

}  // namespace bubble
