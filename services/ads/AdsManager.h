#pragma once
// The advert wrapper: the only code that talks to the advert mediation SDK (AdsSDK). It sets the
// SDK up with one banner, keeps one interstitial and one rewarded video loaded (each reloads at
// once after it closed or failed to show, and 6 s of real time after a failed load), shows them
// on request, decides whether a rewarded video earned its reward, and reports every advert event
// to the in-house statistics (protocol 105) and clicks to event analytics.
//
// The game asks for adverts through GameAdsController, which decides when; only the banner's
// visibility is also read and set here directly.
//
// Continuations: an interstitial keeps one, a rewarded video its own pair (finish, fail), so an
// interstitial's close never pays a reward. Each runs at most once, on the main thread, at the
// per-frame drain after the SDK reports the end; when one of a video's pair runs, both are
// dropped, so a second close never pays twice. If the SDK never reports the end of a shown
// advert, its continuation never runs.
//
// Threads: the SDK may call back on any thread. What touches the game goes through
// RunOnMainThread, whose actions run in the order added at the next drain (Update), outside the
// lock: an action may queue more (they run at the following drain), and one that throws is
// logged while the others still run.
//
// A persistent component on its own object "AdsManager", made on first use of Instance in the
// current world and kept across scene loads. Everything but RunOnMainThread is main thread only.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace bubble {

class AdsManager : public engine::Component {
 public:
  using Action = std::function<void()>;

  static constexpr const char* kObjectName = "AdsManager";
  /// Real seconds from a failed load to the next attempt.
  static constexpr double kReloadSeconds = 6.0;
  /// Real seconds from a rewarded video's close to the decision on its reward: a reward the SDK
  /// reports within them still counts.
  static constexpr double kRewardDecisionSeconds = 0.25;

  /// The wrapper, made on first use in the current world.
  static AdsManager& Instance();

  /// Sets the SDK key, initialises the SDK and subscribes the interstitial, rewarded-video and
  /// banner callbacks, in that order.
  void init(const std::string& appid);
  /// Creates the banner of a unit at the bottom centre, hidden; the game shows it only through
  /// setBannerVisiable.
  void initBanner(const std::string& adid);
  /// Starts keeping an interstitial / a rewarded video of a unit loaded.
  void addInterstitialId(const std::string& adid);
  void addRewardedVideoId(const std::string& adid);
  /// One load request (reported "ad_requst").
  void LoadInterstitial(const std::string& adid);
  void LoadRewardedAd(const std::string& adid);

  bool isScreenSupportBanner() const { return true; }
  /// A banner has loaded in this run.
  bool isBannerValid() const { return BannerLoadedCount() > 0; }
  /// The banner visibility last applied.
  bool IsBannerVisiable() const { return mBannerVisiable; }
  /// Shows or hides the banner; ignored until a banner has loaded.
  void setBannerVisiable(bool visiable);

  bool isInterstitialValid(const std::string& adid) const;
  /// Only when the interstitial is ready: keeps `onAdsFinish` and shows it. When it is not,
  /// nothing happens and the continuation is dropped.
  void interstitialAds(const std::string& adid, Action onAdsFinish);
  bool isRewardedVideoValid(const std::string& adid) const;
  /// Keeps both continuations (replacing those of a video still undecided) and shows the video
  /// if it is ready. Exactly one of them runs once the SDK reports the video's end.
  void rewardedVideo(const std::string& adid, Action onAdsFinish, Action onAdsFail);

  /// Any thread: queues an action for the next drain on the main thread.
  void RunOnMainThread(Action action);

  /// Banner loads the SDK reported in this run.
  int BannerLoadedCount() const { return mShared->bannerLoads.load(); }
  /// The SDK reported the reward of the rewarded video now showing.
  bool needRewardWhenVideoClose() const { return mShared->needReward.load(); }

  void Awake() override;
  void OnDestroy() override;
  /// The drain of the main-thread actions.
  void Update() override;

 private:
  // What the SDK's callbacks reach from their own thread: the action queue and two flags.
  struct Shared {
    struct Pending {
      std::string key;  // equal keys are held once; empty: always added
      Action action;
    };
    std::mutex lock;
    std::vector<Pending> actions;
    std::atomic<int> bannerLoads{0};
    std::atomic<bool> needReward{false};
    void Queue(std::string key, Action action);
  };

  void Subscribe();
  void FinishInterstitial();
  void FinishRewardedVideo(std::uint64_t video, bool rewarded);
  void StartRewardDecision();
  engine::Routine RewardDecision(std::uint64_t video);
  engine::Routine ReloadLater(bool rewarded, std::string adid);

  static void RequestInterstitial(const std::string& adid);
  static void RequestRewardedAd(const std::string& adid);

  std::shared_ptr<Shared> mShared = std::make_shared<Shared>();
  std::string mBannerID;
  bool mBannerVisiable = false;
  Action mInterstitialFinish;
  Action mRewardFinish;
  Action mRewardFail;
  /// The rewarded video the pair belongs to; a decision for an earlier one is dropped.
  std::uint64_t mRewardVideo = 0;

  static inline engine::Handle<AdsManager> sInstance;
};

}  // namespace bubble
