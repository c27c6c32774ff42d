/*
 * Turns the game's advert requests into SDK calls and the SDK's callbacks into game events. init
 * registers the callbacks, so it comes before the loads whose results they report. Each callback
 * reports, requests a reload or sets a flag on the spot, and queues what must run in Update.
 * Callbacks hold the shared block instead of the component, and queued actions find the component
 * again through Instance. The end of a rewarded video takes two trips through the queue, first to
 * start a short wait and then to deliver the outcome under that video's number.
 */
#include "services/ads/AdsManager.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "core/common/KV.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/analytics/GameSensorsEvent.h"
#include "services/ads/AdsSDK.h"
#include "services/ads/GameAdsController.h"
#include "services/sdk/CompanySDKHelper.h"

namespace bubble {
namespace {

// Statistics entrances of the three advert kinds.
constexpr const char* kBannerEntrance = "1";
constexpr const char* kInterstitialEntrance = "2";
constexpr const char* kRewardedEntrance = "4";
constexpr const char* kRelatedObject = "50";
constexpr const char* kLoadedAdid = "1";
constexpr const char* kFailedAdid = "-1";
// Keys of the queued actions that the same close may queue twice (hidden and failed to display).
constexpr const char* kInterstitialEndKey = "interstitial end";
constexpr const char* kRewardedEndKey = "rewarded end";

// Fills in the arguments that stay the same for each report made here. adid carries the load
// result (1 or -1) and is empty for requests, shows and clicks.
void StatisticsFor105(const std::string& operationCode, const std::string& unit, const std::string& entrance,
                      const std::string& adid) {
  CompanySDKHelper::StatisticsFor105(operationCode, unit, entrance, "", kRelatedObject, adid);
}

void TrackClick(const char* adType, const std::string& unit) {
  GameSensorsDataHelper::Track(GameSensorsEvent::BUBBLE_AD_CLICK, {KV::New("ad_type", adType), KV::New("ad_id", unit)});
}

}  // namespace

// The search and the insertion share one lock, so two threads cannot both add the same key. Only
// waiting actions count as duplicates: once Update has taken a batch, its keys can be queued
// again. Two "rewarded end" entries before one drain become one action.
void AdsManager::Shared::Queue(std::string key, Action action) {
  std::lock_guard<std::mutex> guard(lock);
  if (!key.empty())
    for (const Pending& pending : actions)
      if (pending.key == key) return;
  actions.push_back({std::move(key), std::move(action)});
}

// Awake fills the handle and OnDestroy empties it, so a call after the component's destruction
// makes a new one with its own queue and no stored continuations.
AdsManager& AdsManager::Instance() {
  if (AdsManager* manager = sInstance.get()) return *manager;
  engine::World* world = engine::World::Current();
  // The return type is a reference, so a missing world cannot be reported as null.
  if (!world) throw std::logic_error("AdsManager: no world to make the advert wrapper in");
  return *world->CreateObject(kObjectName)->AddComponent<AdsManager>();
}

void AdsManager::Awake() {
  sInstance = this;
  world().DontDestroyOnLoad(gameObject());
}

void AdsManager::OnDestroy() {
  // Only the registered component clears the handle; an older one being destroyed must not
  // unregister one that took its place in Awake.
  if (sInstance.get() == this) sInstance.reset();
}

// The empty key skips the duplicate search, so each call adds an action.
void AdsManager::RunOnMainThread(Action action) { mShared->Queue({}, std::move(action)); }

void AdsManager::Update() {
  std::vector<Shared::Pending> batch;
  {
    std::lock_guard<std::mutex> guard(mShared->lock);
    // The swap keeps the lock short and leaves an empty list behind for actions queued while this
    // batch runs.
    batch.swap(mShared->actions);
  }
  // Run outside the lock: an action may queue another, or reach the SDK that calls back at once.
  for (Shared::Pending& pending : batch) {
    // The try block is per action because the batch has already left the queue: an exception that
    // escaped the loop would lose the actions after it.
    try {
      if (pending.action) pending.action();
    } catch (const std::exception& e) {
      engine::Log::Error("AdsManager: a main-thread action failed: ", e.what());
    } catch (...) {
      engine::Log::Error("AdsManager: a main-thread action failed with an unknown error");
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Set-up and loading.

void AdsManager::init(const std::string& appid) {
  AdsSDK& sdk = AdsSDK::Shared();
  sdk.SetSdkKey(appid);
  sdk.InitializeSdk();
  Subscribe();
}

// Registers one callback set per advert kind. Continuations and routines belong to the main
// thread, so they are queued; reports and reload requests go out directly from the callback.
void AdsManager::Subscribe() {
  AdsSDK& sdk = AdsSDK::Shared();
  // Each lambda that needs the queue or the flags copies this pointer, which keeps the block alive
  // for a callback that arrives after the component is gone.
  std::shared_ptr<Shared> shared = mShared;

  AdsSDK::InterstitialCallbacks interstitial;
  interstitial.loaded = [](const std::string& unit) {
    engine::Log::Info("AdsManager: interstitial loaded ", unit);
    GameAdsController::SetLoadedUnit(GameAdsController::LoadedUnit::Interstitial, unit);
    StatisticsFor105("ad_requst_re", unit, kInterstitialEntrance, kLoadedAdid);
  };
  interstitial.loadFailed = [shared](const std::string& unit, int code) {
    engine::Log::Info("AdsManager: interstitial load failed ", unit, " code ", code);
    StatisticsFor105("ad_requst_re", unit, kInterstitialEntrance, kFailedAdid);
    // The unit is captured by value because the callback's reference may not outlive the call.
    // With no key, each failed load gets its own retry.
    shared->Queue({}, [unit] { Instance().StartRoutine(Instance().ReloadLater(false, unit)); });
  };
  interstitial.hidden = [shared](const std::string& unit) {
    engine::Log::Info("AdsManager: interstitial hidden ", unit);
    // The next load is requested here, without waiting for the drain, so it does not depend on
    // when the game's continuation runs.
    RequestInterstitial(unit);
    shared->Queue(kInterstitialEndKey, [] { Instance().FinishInterstitial(); });
    StatisticsFor105("f000", unit, kInterstitialEntrance, "");
  };
  interstitial.displayFailed = [shared](const std::string& unit, int code) {
    engine::Log::Info("AdsManager: interstitial failed to display ", unit, " code ", code);
    RequestInterstitial(unit);
    // A failed display ends the advert for the game just as a close does, under the same key, so
    // the game is not left waiting. Unlike the close, it sends no "f000" report.
    shared->Queue(kInterstitialEndKey, [] { Instance().FinishInterstitial(); });
  };
  interstitial.clicked = [](const std::string& unit) {
    engine::Log::Info("AdsManager: interstitial clicked ", unit);
    TrackClick("插屏广告", unit);
    StatisticsFor105("a000", unit, kInterstitialEntrance, "");
  };
  sdk.SubscribeInterstitial(std::move(interstitial));

  AdsSDK::RewardedCallbacks rewarded;
  rewarded.loaded = [](const std::string& unit) {
    engine::Log::Info("AdsManager: rewarded video loaded ", unit);
    GameAdsController::SetLoadedUnit(GameAdsController::LoadedUnit::RewardedVideo, unit);
    StatisticsFor105("ad_requst_re", unit, kRewardedEntrance, kLoadedAdid);
  };
  rewarded.loadFailed = [shared](const std::string& unit, int code) {
    engine::Log::Info("AdsManager: rewarded video load failed ", unit, " code ", code);
    StatisticsFor105("ad_requst_re", unit, kRewardedEntrance, kFailedAdid);
    shared->Queue({}, [unit] { Instance().StartRoutine(Instance().ReloadLater(true, unit)); });
  };
  // A rewarded video reports "f000" when it appears, whereas an interstitial reports it when it is
  // hidden.
  rewarded.displayed = [](const std::string& unit) {
    engine::Log::Info("AdsManager: rewarded video displayed ", unit);
    StatisticsFor105("f000", unit, kRewardedEntrance, "");
  };
  rewarded.clicked = [](const std::string& unit) {
    engine::Log::Info("AdsManager: rewarded video clicked ", unit);
    TrackClick("视频广告", unit);
    StatisticsFor105("a000", unit, kRewardedEntrance, "");
  };
  rewarded.hidden = [shared](const std::string& unit) {
    engine::Log::Info("AdsManager: rewarded video hidden ", unit);
    RequestRewardedAd(unit);
    // The reward flag is not read here, because the SDK may report the reward after the close; the
    // queued action starts the wait that allows for this.
    shared->Queue(kRewardedEndKey, [] { Instance().StartRewardDecision(); });
  };
  // Only the fact of a reward is kept; label and amount are ignored. The flag is atomic because
  // RewardDecision reads it on the main thread.
  rewarded.receivedReward = [shared](const std::string& unit, const std::string& /*label*/, int /*amount*/) {
    engine::Log::Info("AdsManager: rewarded video received its reward ", unit);
    shared->needReward = true;
  };
  rewarded.displayFailed = [shared](const std::string& unit, int code) {
    engine::Log::Info("AdsManager: rewarded video failed to display ", unit, " code ", code);
    RequestRewardedAd(unit);
    // A failed display takes the same path as a close. rewardedVideo cleared the flag, so without
    // a reward report the fail continuation is chosen.
    shared->Queue(kRewardedEndKey, [] { Instance().StartRewardDecision(); });
  };
  sdk.SubscribeRewarded(std::move(rewarded));

  AdsSDK::BannerCallbacks banner;
  banner.clicked = [](const std::string& unit) {
    engine::Log::Info("AdsManager: banner clicked ", unit);
    TrackClick("banner广告", unit);
    StatisticsFor105("a000", unit, kBannerEntrance, "");
  };
  banner.loadFailed = [](const std::string& unit, int code) {
    engine::Log::Info("AdsManager: banner load failed ", unit, " code ", code);
    // A failed banner load is only reported; no retry is started from here.
    StatisticsFor105("ad_requst_re", unit, kBannerEntrance, kFailedAdid);
  };
  banner.loaded = [shared](const std::string& unit) {
    engine::Log::Info("AdsManager: banner loaded ", unit);
    GameAdsController::SetLoadedUnit(GameAdsController::LoadedUnit::Banner, unit);
    ++shared->bannerLoads;
    StatisticsFor105("ad_requst_re", unit, kBannerEntrance, kLoadedAdid);
  };
  sdk.SubscribeBanner(std::move(banner));
}

void AdsManager::initBanner(const std::string& adid) {
  engine::Log::Info("AdsManager: banner ", adid);
  // Kept because showing and hiding the banner later need its unit id.
  mBannerID = adid;
  AdsSDK::Shared().CreateBanner(adid, AdsSDK::BannerPosition::BottomCenter);
}

void AdsManager::addInterstitialId(const std::string& adid) {
  engine::Log::Info("AdsManager: interstitial ", adid);
  LoadInterstitial(adid);
}

void AdsManager::addRewardedVideoId(const std::string& adid) {
  engine::Log::Info("AdsManager: rewarded video ", adid);
  LoadRewardedAd(adid);
}

void AdsManager::LoadInterstitial(const std::string& adid) { RequestInterstitial(adid); }
void AdsManager::LoadRewardedAd(const std::string& adid) { RequestRewardedAd(adid); }

// Static, so that SDK callbacks can request a load without touching the component. The request is
// reported first, so its report precedes a result that arrives during the load call.
void AdsManager::RequestInterstitial(const std::string& adid) {
  StatisticsFor105("ad_requst", adid, kInterstitialEntrance, "");
  AdsSDK::Shared().LoadInterstitial(adid);
}

void AdsManager::RequestRewardedAd(const std::string& adid) {
  StatisticsFor105("ad_requst", adid, kRewardedEntrance, "");
  AdsSDK::Shared().LoadRewardedAd(adid);
}

// The id is taken by value because the routine outlives its caller and a reference could dangle
// after the wait. If this attempt fails too, loadFailed queues another wait, so attempts go on
// until one succeeds.
engine::Routine AdsManager::ReloadLater(bool rewarded, std::string adid) {
  co_await engine::WaitForSecondsRealtime(kReloadSeconds);
  if (rewarded) LoadRewardedAd(adid);
  else LoadInterstitial(adid);
}

// ---------------------------------------------------------------------------------------------
// Showing.

void AdsManager::setBannerVisiable(bool visiable) {
  // A call that comes too early is not remembered: mBannerVisiable keeps its value, and the caller
  // has to ask again once a banner has loaded.
  if (BannerLoadedCount() == 0) return;
  mBannerVisiable = visiable;
  if (visiable) AdsSDK::Shared().ShowBanner(mBannerID);
  else AdsSDK::Shared().HideBanner(mBannerID);
}

bool AdsManager::isInterstitialValid(const std::string& adid) const { return AdsSDK::Shared().IsInterstitialReady(adid); }

void AdsManager::interstitialAds(const std::string& adid, Action onAdsFinish) {
  if (!isInterstitialValid(adid)) return;
  engine::Log::Info("AdsManager: showing the interstitial ", adid);
  // Stored before the show call, since the SDK may report the end from within it.
  mInterstitialFinish = std::move(onAdsFinish);
  AdsSDK::Shared().ShowInterstitial(adid);
}

bool AdsManager::isRewardedVideoValid(const std::string& adid) const { return AdsSDK::Shared().IsRewardedAdReady(adid); }

void AdsManager::rewardedVideo(const std::string& adid, Action onAdsFinish, Action onAdsFail) {
  if (mRewardFinish || mRewardFail)
    engine::Log::Warning("AdsManager: a rewarded video starts before the last one was decided; that one pays nothing");
  // The flag is cleared and the number raised before the video is shown, so an earlier reward
  // cannot count for this video and an earlier decision no longer matches.
  mShared->needReward = false;
  ++mRewardVideo;
  mRewardFinish = std::move(onAdsFinish);
  mRewardFail = std::move(onAdsFail);
  if (isRewardedVideoValid(adid)) AdsSDK::Shared().ShowRewardedAd(adid);
}

void AdsManager::FinishInterstitial() {
  // Dropped before it runs: the continuation may show the next advert and keep a new one.
  Action finish = std::exchange(mInterstitialFinish, nullptr);
  if (finish) finish();
}

// The number is read before the wait, which ties the decision to the video that is current now,
// not to one started meanwhile.
void AdsManager::StartRewardDecision() { StartRoutine(RewardDecision(mRewardVideo)); }

// The outcome is fixed when the wait ends: a reward reported 0.1 s into it counts, one reported
// after 0.4 s does not.
engine::Routine AdsManager::RewardDecision(std::uint64_t video) {
  co_await engine::WaitForSecondsRealtime(kRewardDecisionSeconds);
  const bool rewarded = needRewardWhenVideoClose();
  engine::Log::Info("AdsManager: rewarded video ", video, rewarded ? " earned its reward" : " ended without a reward");
  // Queued instead of called, so the continuation runs inside Update's try block like the other
  // actions.
  mShared->Queue({}, [video, rewarded] { Instance().FinishRewardedVideo(video, rewarded); });
}

void AdsManager::FinishRewardedVideo(std::uint64_t video, bool rewarded) {
  // If video 1 is waiting for its decision when video 2 starts, mRewardVideo becomes 2; the
  // decision carrying 1 stops here and leaves the new pair untouched.
  if (video != mRewardVideo) return;  // a later video holds the pair now
  // Both are dropped before either runs: one close pays once, and a continuation may start the
  // next video.
  Action finish = std::exchange(mRewardFinish, nullptr);
  Action fail = std::exchange(mRewardFail, nullptr);
  // The continuation not chosen is destroyed unrun when the function returns. Either may be empty,
  // hence the check before the call.
  Action& chosen = rewarded ? finish : fail;
  if (chosen) chosen();
}

}  // namespace bubble
