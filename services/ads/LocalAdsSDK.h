#pragma once
// The stand-in advert network: no mediation SDK exists on this platform, so adverts are ours. A
// requested advert "loads" after loadSeconds of real time; a shown one is a full-screen panel
// (AdvertScreen) with a countdown of its length and a close button. A rewarded video reports its
// reward when it has run its length, so only a video closed after that pays; an interstitial
// reports no reward. The banner loads like an advert and shows as a strip at the bottom.
//
// Callbacks are delivered on the main thread, from the screen's timers and taps. The timings are
// settings of the build (the "standIn" object of "Config/ads"), read when the SDK is initialised.
// Initialising again forgets every loaded advert. Main thread only.

#include <map>
#include <string>

#include "engine/Object.h"
#include "services/ads/AdsSDK.h"

namespace bubble {

class AdvertScreen;

class LocalAdsSDK : public AdsSDK {
 public:
  /// The error code of a show that finds no loaded advert or another advert on screen.
  static constexpr int kNotReadyCode = -24;

  struct Settings {
    double loadSeconds = 2.0;
    double interstitialSeconds = 5.0;
    double rewardedSeconds = 15.0;
  };

  ~LocalAdsSDK() override;

  void SetSdkKey(const std::string& key) override { mSdkKey = key; }
  void InitializeSdk() override;
  void SubscribeInterstitial(InterstitialCallbacks callbacks) override { mInterstitial = std::move(callbacks); }
  void SubscribeRewarded(RewardedCallbacks callbacks) override { mRewarded = std::move(callbacks); }
  void SubscribeBanner(BannerCallbacks callbacks) override { mBannerCallbacks = std::move(callbacks); }

  void CreateBanner(const std::string& unit, BannerPosition position) override;
  void ShowBanner(const std::string& unit) override;
  void HideBanner(const std::string& unit) override;

  void LoadInterstitial(const std::string& unit) override;
  bool IsInterstitialReady(const std::string& unit) override { return mUnits[unit] == UnitState::Ready; }
  void ShowInterstitial(const std::string& unit) override;

  void LoadRewardedAd(const std::string& unit) override;
  bool IsRewardedAdReady(const std::string& unit) override { return mUnits[unit] == UnitState::Ready; }
  void ShowRewardedAd(const std::string& unit) override;

  const Settings& settings() const { return mSettings; }
  /// The screen the adverts show on, made in the current world when needed; null without a world.
  AdvertScreen* Screen();

 private:
  enum class UnitState { None, Loading, Ready };
  enum class Kind { Banner, Interstitial, RewardedVideo };
  void Load(const std::string& unit, Kind kind);
  void ReportLoaded(const std::string& unit, Kind kind);
  void ReadSettings();

  std::string mSdkKey;
  Settings mSettings;
  InterstitialCallbacks mInterstitial;
  RewardedCallbacks mRewarded;
  BannerCallbacks mBannerCallbacks;
  std::map<std::string, UnitState> mUnits;
  std::string mBannerUnit;
  engine::Handle<AdvertScreen> mScreen;
};

}  // namespace bubble
