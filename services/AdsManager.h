#pragma once
// The advert wrapper: sets up the advert SDK and keeps the banner's visibility.
// interim: no advert SDK is reached and no advert ever loads; the main-thread action queue, the
// interstitial, banner and rewarded-video calls come with the advertising work.

namespace bubble {

class AdsManager {
 public:
  static AdsManager& Instance();

  /// Sets the wrapper up (once; later calls do nothing).
  void Init();
  bool IsInitialised() const { return initialised_; }

  bool IsBannerVisiable = false;
  void setBannerVisiable(bool visible) { IsBannerVisiable = visible; }

 private:
  AdsManager() = default;
  bool initialised_ = false;
};

}  // namespace bubble
