/*
 * Swaps the process-wide services for test ones before each test and puts neutral ones back after
 * it, so that no state passes between tests. The advert wrapper's calls end in the fake SDK, which
 * logs them and keeps the callbacks the wrapper subscribed. A test marks units as ready, invokes
 * those callbacks itself and then steps frames, because a close takes effect only when the wrapper
 * drains its queue. The wrapper has to be set up before a callback is used, since the callbacks
 * are empty until it subscribes.
 */
#pragma once
// A world with the advert wrapper over a fake mediation SDK that the test drives by hand: it
// answers when the test says, late, twice or never. The device clock moves with the frames.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/prefs/Prefs.h"
#include "engine/Clock.h"
#include "engine/ManualClock.h"
#include "engine/SettingsStore.h"
#include "engine/World.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/JavaBridge.h"
#include "services/ads/AdsControllerInGame.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsSDK.h"
#include "services/sdk/RemoteConfigClient.h"

namespace bubble::test {

class FakeAdsSDK : public AdsSDK {
 public:
  std::vector<std::string> calls;  // "LoadInterstitial i1", "ShowBanner b1", ...
  // A later subscription replaces the earlier one, so these belong to whoever subscribed last.
  InterstitialCallbacks interstitial;
  RewardedCallbacks rewarded;
  BannerCallbacks banner;
  std::set<std::string> ready;  // loaded interstitial and rewarded units

  // The key is left out of the log, so expected call lists do not depend on it.
  void SetSdkKey(const std::string&) override { calls.push_back("SetSdkKey"); }
  void InitializeSdk() override { calls.push_back("InitializeSdk"); }
  void SubscribeInterstitial(InterstitialCallbacks c) override { interstitial = std::move(c); }
  void SubscribeRewarded(RewardedCallbacks c) override { rewarded = std::move(c); }
  void SubscribeBanner(BannerCallbacks c) override { banner = std::move(c); }
  void CreateBanner(const std::string& unit, BannerPosition) override { calls.push_back("CreateBanner " + unit); }
  void ShowBanner(const std::string& unit) override { calls.push_back("ShowBanner " + unit); }
  void HideBanner(const std::string& unit) override { calls.push_back("HideBanner " + unit); }
  // A load is only logged. The unit becomes ready when the test adds it to the set, and the
  // wrapper hears of it when the test invokes the callback.
  void LoadInterstitial(const std::string& unit) override { calls.push_back("LoadInterstitial " + unit); }
  bool IsInterstitialReady(const std::string& unit) override { return ready.contains(unit); }
  void ShowInterstitial(const std::string& unit) override { Show("ShowInterstitial ", unit); }
  void LoadRewardedAd(const std::string& unit) override { calls.push_back("LoadRewardedAd " + unit); }
  bool IsRewardedAdReady(const std::string& unit) override { return ready.contains(unit); }
  void ShowRewardedAd(const std::string& unit) override { Show("ShowRewardedAd ", unit); }

  // Counts entries equal to the whole text, so the unit must be part of the argument.
  int Count(const std::string& call) const {
    int n = 0;
    for (const std::string& c : calls) n += c == call;
    return n;
  }

 private:
  // Showing uses up the loaded advert, so the unit must be made ready again before the next show.
  // Readiness is not checked here: a logged show therefore reflects the wrapper's own decision.
  void Show(const char* what, const std::string& unit) {
    calls.push_back(what + unit);
    ready.erase(unit);
  }
};

class AdsFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;
  static constexpr std::int64_t kStartMillis = 1710072000000;  // 2024-03-10 12:00:00 UTC
  static constexpr int kIDForProtocol105 = 510;  // as the build's settings give it

  AdsFixture() {
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
    Prefs::Instance().ResetListeners();
    auto clock = std::make_unique<engine::ManualClock>(kStartMillis);
    // The plain pointer is taken before the move, because Install receives the ownership; the same
    // is done for the fake SDK below.
    clock_ = clock.get();
    engine::Clock::Install(std::move(clock));
    auto sdk = std::make_unique<FakeAdsSDK>();
    sdk_ = sdk.get();
    AdsSDK::Install(std::move(sdk));
    RemoteConfigClient::Install(nullptr);
    AdsControllerInGame::ResetCoolDown();
    JavaBridge::Clear();
    GameSensorsDataHelper::Reset();
    GameSensorsDataHelper::Init();
    CompanySDKID::IDForProtocol105 = kIDForProtocol105;
  }
  ~AdsFixture() override {
    // The world is a member and so is destroyed after this body: its objects go away when the fake
    // SDK and the manual clock have already been replaced.
    AdsSDK::Install(nullptr);
    RemoteConfigClient::Install(nullptr);
    AdsControllerInGame::ResetCoolDown();
    GameSensorsDataHelper::Reset();
    JavaBridge::Clear();
    engine::Clock::Install(nullptr);
    engine::SettingsStore::Install(engine::SettingsStore::OpenInMemory());
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      // The clock moves before the step, so code that runs in a frame already reads that frame's
      // time. Both move by the same amount and stay level.
      clock_->AdvanceSeconds(kFrame);
      world.Step(kFrame);
    }
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame + 0.5)); }

  /// The wrapper set up with one unit of each kind: "b1", "i1", "r1".
  AdsManager& Wrapper() {
    AdsManager& ads = AdsManager::Instance();
    // The flag lives in the fixture object, which is new for each test, so the wrapper is set up
    // once per test however often this is called.
    if (!setUp_) {
      setUp_ = true;
      ads.init("key");
      ads.initBanner("b1");
      ads.addInterstitialId("i1");
      ads.addRewardedVideoId("r1");
    }
    return ads;
  }

  /// The calls to one native method, as "arg|arg|...".
  static std::vector<std::string> Bridge(const std::string& method) {
    std::vector<std::string> out;
    for (const JavaBridge::Call& call : JavaBridge::Calls()) {
      // Only the method name is compared, not the class. An empty argument still gets its bar, as
      // in "510|a000|r1||4|50|".
      if (call.method != method) continue;
      std::string line;
      for (std::size_t i = 0; i < call.args.size(); ++i) line += (i ? "|" : "") + call.args[i];
      out.push_back(line);
    }
    return out;
  }

  engine::World world;
  engine::ManualClock* clock_ = nullptr;
  FakeAdsSDK* sdk_ = nullptr;
  bool setUp_ = false;
};

}  // namespace bubble::test
