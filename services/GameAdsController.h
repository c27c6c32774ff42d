#pragma once
// The advert controller of the start scene, kept across scene loads: the end-of-level advert
// chance, the no-ads state and the banner.
// interim: no advert is ever ready, so the end-of-level chance finishes at once; the policy,
// the banner retries and the rewarded videos come with the advertising work.

#include <functional>

#include "services/AdsControllerInGame.h"

namespace bubble {

class GameAdsController : public AdsControllerInGame {
 public:
  /// Seconds after creation at which the advert wrapper is set up.
  static constexpr double kAdsSetupDelaySeconds = 1.0;

  /// The controller of the start scene; null before it is created or after it is gone.
  static GameAdsController* Instance();

  /// The end-of-level advert chance: `onAdsFinish` runs once, here at once as no advert is ready.
  void OnGameFinish(const std::function<void()>& onAdsFinish);
  /// Whether adverts were removed (the stored "no_ads_flag").
  static bool IsNoAdsValid();
  /// Stops the banner's retries and hides it.
  void StopBanner();
  /// The banner of the running controller stopped and hidden (hidden also without one).
  static void HideBanner();

  void Awake() override;
  ~GameAdsController() override;

 private:
  static inline GameAdsController* instance_ = nullptr;
};

}  // namespace bubble
