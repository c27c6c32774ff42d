#pragma once
// The advert mediation SDK as the advert wrapper (AdsManager) uses it, and nothing more: the SDK
// key, initialisation, one callback set per advert kind, a banner at the bottom centre, and
// loading, readiness and showing of interstitials and rewarded videos by unit id.
//
// Callbacks carry the unit id and may arrive on any thread; AdsManager hands what touches the
// game to the main thread. A callback may come late, twice, or never. Calls into the SDK are made
// on the main thread, except the reloads that the wrapper makes from within callbacks.
//
// No mediation SDK exists on this platform: LocalAdsSDK is the stand-in used here; tests install
// their own. Shared() owns the installed SDK.

#include <functional>
#include <memory>
#include <string>

namespace bubble {

class AdsSDK {
 public:
  using UnitCallback = std::function<void(const std::string& unit)>;
  using ErrorCallback = std::function<void(const std::string& unit, int errorCode)>;

  struct InterstitialCallbacks {
    UnitCallback loaded;
    ErrorCallback loadFailed;
    UnitCallback hidden;
    ErrorCallback displayFailed;
    UnitCallback clicked;
  };
  struct RewardedCallbacks {
    UnitCallback loaded;
    ErrorCallback loadFailed;
    UnitCallback displayed;
    UnitCallback clicked;
    UnitCallback hidden;
    std::function<void(const std::string& unit, const std::string& label, int amount)> receivedReward;
    ErrorCallback displayFailed;
  };
  struct BannerCallbacks {
    UnitCallback clicked;
    ErrorCallback loadFailed;
    UnitCallback loaded;
  };
  enum class BannerPosition { BottomCenter };

  /// The SDK the wrapper calls: a LocalAdsSDK made on first use unless one was installed.
  static AdsSDK& Shared();
  /// Replaces the shared SDK now (the old one is destroyed with its pending work); null brings
  /// back a LocalAdsSDK on the next use.
  static void Install(std::unique_ptr<AdsSDK> sdk);

  virtual ~AdsSDK() = default;

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void InitializeSdk() = 0;
  /// Each replaces the callbacks of its kind.
  virtual void SubscribeInterstitial(InterstitialCallbacks callbacks) = 0;
  virtual void SubscribeRewarded(RewardedCallbacks callbacks) = 0;
  virtual void SubscribeBanner(BannerCallbacks callbacks) = 0;

  /// Creates (and starts loading) the banner of a unit, hidden.
  virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
  virtual void ShowBanner(const std::string& unit) = 0;
  virtual void HideBanner(const std::string& unit) = 0;

  virtual void LoadInterstitial(const std::string& unit) = 0;
  virtual bool IsInterstitialReady(const std::string& unit) = 0;
  virtual void ShowInterstitial(const std::string& unit) = 0;

  virtual void LoadRewardedAd(const std::string& unit) = 0;
  virtual bool IsRewardedAdReady(const std::string& unit) = 0;
  virtual void ShowRewardedAd(const std::string& unit) = 0;
};

}  // namespace bubble
