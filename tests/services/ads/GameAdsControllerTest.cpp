// The advert policy over a fake SDK: the level gate, the cool-down and the no-ads flag for
// interstitials, rewarded videos, and the banner during play.

#include "services/ads/GameAdsController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "services/sdk/CompanySDKInterfaces.h"
#include "services/ads/AdsID.h"
#include "services/sdk/GameRemoteConfig.h"
#include "tests/services/ads/AdsFixture.h"
#include "tests/services/sdk/FakeRemoteConfigClient.h"

namespace bubble {
namespace {

class GameAdsControllerTest : public test::AdsFixture {
 protected:
  GameAdsControllerTest() { engine::Resources::Shared().SetRoot(engine::Resources::DefaultRoot("", nullptr)); }
  // The hooks are static, so a challenge mode set by one test would otherwise open the level gate
  // in the next.
  ~GameAdsControllerTest() override { PrefsHelper::hooks = PrefsHelper::Hooks{}; }

  /// The controller of the start scene, 1 s on: the wrapper is set up.
  GameAdsController& Controller() {
    // The controller sets up the wrapper itself with the units from AdsID, so these tests do not
    // call the fixture's Wrapper(), which would set it up a second time with other units.
    auto* ads = world.CreateObject("GameAdsController")->AddComponent<GameAdsController>();
    Seconds(GameAdsController::kAdsSetupDelaySeconds + 0.1);
    return *ads;
  }
  // Both steps are needed: the set answers the wrapper's question whether the unit is ready, and
  // the callback reports the load. A show takes the unit out of the set, so this is called again
  // before the next one.
  void InterstitialLoaded() {
    sdk_->ready.insert(AdsID::AdsInterstitialID);
    sdk_->interstitial.loaded(AdsID::AdsInterstitialID);
  }
  void RewardedLoaded() {
    sdk_->ready.insert(AdsID::AdsRewardVideoID);
    sdk_->rewarded.loaded(AdsID::AdsRewardVideoID);
  }
  // This is a running total for the test, not the number since the last check.
  int Shows() const { return sdk_->Count("ShowInterstitial " + AdsID::AdsInterstitialID); }
  void SetMaxUnlocked(int order) { Prefs::Instance().SetInt(PrefsKeyDef::MAX_UNLOCKED_LEVEL_ID, order); }
  /// Whether a level end's continuation ran inside the call.
  bool FinishRunsAtOnce(GameAdsController& ads) {
    // Use this only where the test does not report the close afterwards. When an advert opens, the
    // wrapper keeps a continuation that refers to this local, so a test that goes on to the close
    // passes its own, as the cool-down test does with its counter.
    bool ran = false;
    ads.OnGameFinish([&ran] { ran = true; });
    return ran;
  }
  static int ShowEvents(const std::string& adType) {
    int n = 0;
    for (const std::string& line : Bridge("track"))
      n += line.starts_with("bubble_ad_show|") && line.find(adType) != std::string::npos;
    return n;
  }
  // Moves only the device clock, which the cool-down reads. No frame is stepped, so routines and
  // timers in the world stand still.
  void AdvanceDeviceSeconds(double seconds) { clock_->AdvanceSeconds(seconds); }
};

TEST_F(GameAdsControllerTest, SetUpUsesTheChannelsUnitsAndKeepsEveryKindLoaded) {
  // The answer is set before the controller exists, because the channel picks the units during
  // set-up. The full list also shows that each kind is requested once and that the SDK is started
  // first.
  JavaBridge::SetAnswer(CompanySDKInterfaces::BuySDK::kClass, "getChannel", "zirude");
  Controller();
  EXPECT_EQ(sdk_->calls, (std::vector<std::string>{"SetSdkKey", "InitializeSdk", "CreateBanner 8e0fc85a3b307175",
                                                   "LoadInterstitial 38585bbd6f57f9aa",
                                                   "LoadRewardedAd 4b0c17e19a7dd1e2"}));
}

struct GateCase {
  const char* name;
  int maxUnlocked;
  bool challengeMode;
  bool shows;
};

class LevelGateTest : public GameAdsControllerTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(LevelGateTest, InterstitialsWaitForTheAdvertLevel) {
  const GateCase& c = GetParam();
  GameAdsController& ads = Controller();
  ads.OnGameBegin();
  // The cool-down has just run out and an advert is loaded, so the level is the one condition left
  // to decide the outcome.
  AdvanceDeviceSeconds(GameAdsController::kDefaultCoolDownSeconds);
  InterstitialLoaded();
  SetMaxUnlocked(c.maxUnlocked);
  if (c.challengeMode) PrefsHelper::hooks.challengeMode = [] { return true; };
  // The two results are opposites: either the continuation runs inside the call or an advert opens
  // and holds it back.
  EXPECT_EQ(FinishRunsAtOnce(ads), !c.shows);
  EXPECT_EQ(Shows(), c.shows ? 1 : 0);
}

// The limit is inclusive: with the default advert level of 5, order 4 is held back and order 5
// passes. A challenge map passes even with order 0.
INSTANTIATE_TEST_SUITE_P(Orders, LevelGateTest,
                         ::testing::Values(GateCase{"BelowTheAdvertLevel", 4, false, false},
                                           GateCase{"AtTheAdvertLevel", 5, false, true},
                                           GateCase{"ChallengeMapAlwaysOpen", 0, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameAdsControllerTest, TheCoolDownRunsFromPlayBeginAndFromEachInterstitial) {
  GameAdsController& ads = Controller();
  SetMaxUnlocked(10);
  InterstitialLoaded();
  ads.OnGameBegin();
  // The cool-down is 90 s. Finishes at 60 s and 89 s are refused and do not restart it, so the one
  // at 90 s passes.
  AdvanceDeviceSeconds(60);
  EXPECT_TRUE(FinishRunsAtOnce(ads));
  AdvanceDeviceSeconds(29);
  EXPECT_TRUE(FinishRunsAtOnce(ads)) << "89 s";
  AdvanceDeviceSeconds(1);
  int closed = 0;
  ads.OnGameFinish([&closed] { ++closed; });
  EXPECT_EQ(Shows(), 1) << "a difference equal to the cool-down passes";
  EXPECT_EQ(closed, 0) << "the continuation waits for the close";
  sdk_->interstitial.hidden(AdsID::AdsInterstitialID);
  // The close is queued by the callback and handled at the next drain, so it takes one frame to
  // reach the continuation.
  Frames(1);
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(ShowEvents("插屏广告"), 1);

  // The first visit of the game scene after an interstitial starts the cool-down anew; later
  // visits leave it.
  InterstitialLoaded();
  // The first visit comes 50 s after the show and the second 10 s later. At the next finish 10 +
  // 79 = 89 s have passed since the first visit, and one more second lets it through. Had the
  // second visit restarted the count it would stand at 80 s, and had the first not done so, the
  // advert would have shown already at 139 s.
  AdvanceDeviceSeconds(50);
  ads.OnGameBegin();
  AdvanceDeviceSeconds(10);
  ads.OnGameBegin();
  AdvanceDeviceSeconds(79);
  EXPECT_TRUE(FinishRunsAtOnce(ads)) << "89 s after the first visit";
  AdvanceDeviceSeconds(1);
  EXPECT_FALSE(FinishRunsAtOnce(ads));
  EXPECT_EQ(Shows(), 2);

  // The device clock set back an hour: nothing until it passes the last show plus the cool-down.
  InterstitialLoaded();
  // The elapsed time becomes -3600 s, which is below the cool-down. Moving on by 3600 + 89 s
  // brings it to 89 s, still one short, and the last second makes it 90.
  clock_->SetDeviceUtcMillis(clock_->DeviceUtcMillis() - 3600 * 1000);
  EXPECT_TRUE(FinishRunsAtOnce(ads));
  AdvanceDeviceSeconds(3600 + 89);
  EXPECT_TRUE(FinishRunsAtOnce(ads));
  AdvanceDeviceSeconds(1);
  EXPECT_FALSE(FinishRunsAtOnce(ads));
  EXPECT_EQ(Shows(), 3);
}

TEST_F(GameAdsControllerTest, NoInterstitialLoadedMeansTheContinuationRunsAtOnce) {
  GameAdsController& ads = Controller();
  SetMaxUnlocked(10);
  ads.OnGameBegin();
  AdvanceDeviceSeconds(200);
  // With nothing loaded the finish must leave the cool-down alone. If it stamped a show, the
  // second finish, which comes with no time in between, would be refused.
  EXPECT_TRUE(FinishRunsAtOnce(ads));
  InterstitialLoaded();
  EXPECT_FALSE(FinishRunsAtOnce(ads)) << "the stamps were left as they were";
}

TEST_F(GameAdsControllerTest, ARemoteIntervalOfZeroShowsOneAtEveryFinish) {
  auto client = std::make_unique<test::FakeRemoteConfigClient>();
  client->SetDefaults(GameRemoteConfig::Defaults());
  client->Activated({{GameRemoteConfig::AD_INTERVAL, "0"}, {GameRemoteConfig::AD_LEVEL, "2"}});
  // Installed before the controller is made and after the fixture has cleared the client, so these
  // values are in force from set-up on. The activated values override the defaults for the two
  // keys.
  RemoteConfigClient::Install(std::move(client));
  GameAdsController& ads = Controller();
  SetMaxUnlocked(2);
  ads.OnGameBegin();
  // The clock does not move between finishes, so each passes only because a difference of 0 meets
  // an interval of 0. Order 2 likewise meets the advert level of 2 exactly.
  for (int i = 1; i <= 3; ++i) {
    InterstitialLoaded();
    EXPECT_FALSE(FinishRunsAtOnce(ads));
    EXPECT_EQ(Shows(), i);
  }
  EXPECT_EQ(AdsControllerInGame::cdTime, 0);
}

TEST_F(GameAdsControllerTest, TheNoAdsFlagStopsInterstitialsAndTheBannerButNotVideos) {
  GameAdsController& ads = Controller();
  SetMaxUnlocked(10);
  ads.OnGameBegin();
  AdvanceDeviceSeconds(200);
  InterstitialLoaded();
  RewardedLoaded();
  ads.ShowBanner();  // a banner routine waiting for the first load
  Frames(2);
  // The flag is raised while the first banner routine is still waiting, and the banner loads only
  // after that. This covers a routine that was already running as well as the later request.
  Prefs::Instance().SetBool(PrefsKeyDef::NO_ADS_FLAG, true);
  Frames(2);
  sdk_->banner.loaded(AdsID::AdsBannerID);
  ads.ShowBanner();
  Frames(5);
  EXPECT_FALSE(AdsManager::Instance().IsBannerVisiable());
  EXPECT_EQ(sdk_->Count("ShowBanner " + AdsID::AdsBannerID), 0);

  EXPECT_TRUE(FinishRunsAtOnce(ads));
  EXPECT_EQ(Shows(), 0);

  bool paid = false;
  ads.HandleRewardAD([&paid] { paid = true; }, {}, GameAdsController::kVideoCoinsInStore);
  EXPECT_EQ(sdk_->Count("ShowRewardedAd " + AdsID::AdsRewardVideoID), 1);
  // The reward is reported before the close, and the half second lets the wrapper decide. The flag
  // has no part in this path.
  sdk_->rewarded.receivedReward(AdsID::AdsRewardVideoID, "coins", 1);
  sdk_->rewarded.hidden(AdsID::AdsRewardVideoID);
  Seconds(0.5);
  EXPECT_TRUE(paid);
}

TEST_F(GameAdsControllerTest, ARewardedVideoWithNoneLoadedDoesNothingAtAll) {
  GameAdsController& ads = Controller();
  int calls = 0;
  EXPECT_FALSE(ads.IsRewardedVideoValid());
  ads.HandleRewardAD([&calls] { ++calls; }, [&calls] { ++calls; }, GameAdsController::kVideoRevive);
  // A close with no video on screen must not run either continuation, since the refused request
  // should have kept neither.
  sdk_->rewarded.hidden(AdsID::AdsRewardVideoID);
  Seconds(2.0);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(sdk_->Count("ShowRewardedAd " + AdsID::AdsRewardVideoID), 0);
  EXPECT_EQ(ShowEvents("视频广告"), 0);

  RewardedLoaded();
  // The two continuations add different amounts, so the total tells which ran: 10 is the fail one
  // once, 1 would be the paid one, and 11 would be both.
  ads.HandleRewardAD([&calls] { ++calls; }, [&calls] { calls += 10; }, GameAdsController::kVideoRevive);
  EXPECT_EQ(Bridge("track").back(), "bubble_ad_show|{\"ad_type\":\"视频广告\",\"video_type\":\"复活\",\"ad_id\":\"" +
                                        AdsID::AdsRewardVideoID + "\"}");
  sdk_->rewarded.hidden(AdsID::AdsRewardVideoID);
  Seconds(0.5);
  EXPECT_EQ(calls, 10) << "closed without its reward: the fail continuation";
}

TEST_F(GameAdsControllerTest, TheBannerShowsOnceAtTheFirstFixedStepAfterItsLoad) {
  GameAdsController& ads = Controller();
  ads.ShowBanner();
  // Both routines wait for the same load. Whichever runs second finds the banner already up, so
  // there is one native show and one event.
  ads.ShowBanner();  // two routines
  Frames(10);
  EXPECT_FALSE(AdsManager::Instance().IsBannerVisiable()) << "nothing shows before the first load";
  sdk_->banner.loaded(AdsID::AdsBannerID);
  // Two frames, about 0.033 s, are enough for a fixed step to come round.
  Frames(2);
  EXPECT_TRUE(AdsManager::Instance().IsBannerVisiable());
  EXPECT_EQ(sdk_->Count("ShowBanner " + AdsID::AdsBannerID), 1);
  EXPECT_EQ(ShowEvents("banner广告"), 1);

  ads.HideBanner();
  EXPECT_FALSE(AdsManager::Instance().IsBannerVisiable());
  EXPECT_EQ(sdk_->calls.back(), "HideBanner " + AdsID::AdsBannerID);
  // The banner is still loaded, so a routine that had survived the hiding would bring it back
  // within these frames.
  Frames(5);
  EXPECT_FALSE(AdsManager::Instance().IsBannerVisiable()) << "hiding stopped the routines";
}

}  // namespace
}  // namespace bubble
