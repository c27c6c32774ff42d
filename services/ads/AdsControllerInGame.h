#pragma once
// The interstitial cool-down of the advert policy: after an interstitial, or from the first
// start of play, no other interstitial for `cdTime` seconds of the device clock.
//
// The stamps are process-wide and live only in memory: a new run starts with none and a
// cool-down of 90 s. The subclass fills the four slots with the adverts it has. Main thread only.

#include <cstdint>
#include <functional>

#include "engine/Component.h"

namespace bubble {

class AdsControllerInGame : public engine::Component {
 public:
  using Action = std::function<void()>;

  static constexpr std::int64_t kDefaultCoolDownSeconds = 90;
  static constexpr std::int64_t kNoStamp = -1;

  /// The interstitial cool-down in seconds; the policy sets it from remote configuration.
  static inline std::int64_t cdTime = kDefaultCoolDownSeconds;
  /// The start of the current cool-down, in whole Unix seconds of the device clock.
  static inline std::int64_t levelBeginTimeAfterLastAds = kNoStamp;
  /// When the last interstitial was shown.
  static inline std::int64_t lastAdsShowTime = kNoStamp;

  /// A static advert (none in this game) and the interstitial.
  virtual bool IsStaticAdValid() = 0;
  virtual void ShowStaticAd() = 0;
  virtual bool IsDynamicAdValid() = 0;
  virtual void ShowDynamicAd(Action onAdsFinish) = 0;

  /// Play begins: the cool-down starts now unless one runs from a later level start already.
  void OnGameBegin();
  /// Shows the interstitial when the cool-down has passed and one is ready; otherwise runs
  /// `onAdsFinish` at once (then a static advert, if any).
  void HandleAd(Action onAdsFinish);

  /// Milliseconds since 1970-01-01 00:00 UTC by the device clock.
  static std::int64_t GetTimestamp();
  /// Back to the state of a new run (tests).
  static void ResetCoolDown();

 protected:
  static std::int64_t Now() { return GetTimestamp() / 1000; }
};

}  // namespace bubble
