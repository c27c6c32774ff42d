// The advert wrapper over a fake SDK: the reward decision after a rewarded video closes, the
// one-shot and separate continuations, the banner gate, reloads after failed loads, and the
// main-thread action queue.

#include "services/ads/AdsManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "services/ads/GameAdsController.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/services/ads/AdsFixture.h"

namespace bubble {
namespace {

using test::AdsFixture;

struct RewardCase {
  const char* name;
  double rewardAfterClose;  // seconds after the close the SDK reports the reward; < 0: before it
  bool reportReward;
  bool displayFails;
  bool pays;
};

class RewardDecisionTest : public AdsFixture, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardDecisionTest, ExactlyOneContinuationRunsAfterTheDecision) {
  const RewardCase& c = GetParam();
  world.SetTimeScale(0.0);  // the game paused under the advert: the decision runs on real time
  AdsManager& ads = Wrapper();
  sdk_->ready.insert("r1");
  int finished = 0, failed = 0;
  ads.rewardedVideo("r1", [&] { ++finished; }, [&] { ++failed; });
  ASSERT_EQ(sdk_->Count("ShowRewardedAd r1"), 1);

  if (c.reportReward && c.rewardAfterClose < 0) sdk_->rewarded.receivedReward("r1", "coins", 1);
  if (c.displayFails) sdk_->rewarded.displayFailed("r1", 3);
  else sdk_->rewarded.hidden("r1");
  EXPECT_EQ(sdk_->Count("LoadRewardedAd r1"), 2) << "the unit reloads at once";
  Frames(1);  // the close reaches the main thread: the decision starts
  if (c.reportReward && c.rewardAfterClose >= 0) {
    Seconds(c.rewardAfterClose);
    sdk_->rewarded.receivedReward("r1", "coins", 1);
  }
  Seconds(AdsManager::kRewardDecisionSeconds + 0.1);
  EXPECT_EQ(finished, c.pays ? 1 : 0);
  EXPECT_EQ(failed, c.pays ? 0 : 1);

  // A late or repeated close pays nothing more.
  sdk_->rewarded.hidden("r1");
  sdk_->rewarded.receivedReward("r1", "coins", 1);
  Seconds(1.0);
  EXPECT_EQ(finished + failed, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, RewardDecisionTest,
                         ::testing::Values(RewardCase{"RewardThenClose", -1.0, true, false, true},
                                           RewardCase{"RewardJustAfterClose", 0.1, true, false, true},
                                           RewardCase{"RewardTooLate", 0.5, true, false, false},
                                           RewardCase{"ClosedEarly", 0.0, false, false, false},
                                           RewardCase{"FailedToDisplay", 0.0, false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

class AdsManagerTest : public AdsFixture {};

TEST_F(AdsManagerTest, AnInterstitialRunsItsOwnContinuationOnceAndNeverPaysAReward) {
  AdsManager& ads = Wrapper();
  sdk_->ready = {"i1", "r1"};
  int rewards = 0, fails = 0, closes = 0;
  ads.rewardedVideo("r1", [&] { ++rewards; }, [&] { ++fails; });
  sdk_->rewarded.receivedReward("r1", "coins", 1);
  ads.interstitialAds("i1", [&] { ++closes; });

  // The SDK reports both the close and a failure to display before one drain: one entry.
  sdk_->interstitial.hidden("i1");
  sdk_->interstitial.displayFailed("i1", 5);
  Frames(2);
  sdk_->interstitial.hidden("i1");
  Seconds(1.0);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(rewards + fails, 0) << "the rewarded video on screen is still undecided";

  sdk_->rewarded.hidden("r1");
  Seconds(1.0);
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(closes, 1);
}

TEST_F(AdsManagerTest, ShowingWhatIsNotReadyKeepsNoContinuationAndShowsNothing) {
  AdsManager& ads = Wrapper();
  int closes = 0;
  ads.interstitialAds("i1", [&] { ++closes; });
  EXPECT_EQ(sdk_->Count("ShowInterstitial i1"), 0);
  sdk_->ready.insert("i1");
  sdk_->interstitial.hidden("i1");  // a stray close of an interstitial shown before
  Seconds(1.0);
  EXPECT_EQ(closes, 0);

  // A shown advert whose end the SDK never reports runs nothing, however long one waits.
  ads.interstitialAds("i1", [&] { ++closes; });
  EXPECT_EQ(sdk_->Count("ShowInterstitial i1"), 1);
  Seconds(30.0);
  EXPECT_EQ(closes, 0);
}

TEST_F(AdsManagerTest, TheBannerShowsOnlyAfterItsFirstLoad) {
  AdsManager& ads = Wrapper();
  EXPECT_EQ(sdk_->Count("CreateBanner b1"), 1);
  ads.setBannerVisiable(true);
  EXPECT_FALSE(ads.IsBannerVisiable());
  EXPECT_EQ(sdk_->Count("ShowBanner b1"), 0);

  sdk_->banner.loaded("b1");
  EXPECT_TRUE(ads.isBannerValid());
  ads.setBannerVisiable(true);
  EXPECT_TRUE(ads.IsBannerVisiable());
  ads.setBannerVisiable(false);
  EXPECT_FALSE(ads.IsBannerVisiable());
  EXPECT_EQ(sdk_->calls.back(), "HideBanner b1");
  EXPECT_EQ(GameAdsController::BannerADID(), "b1") << "the loaded unit is the \"ad_id\" of its events";
}

TEST_F(AdsManagerTest, AFailedLoadIsReportedAndRetriedSixSecondsLater) {
  Wrapper();
  JavaBridge::Clear();
  for (int attempt = 1; attempt <= 3; ++attempt) {
    sdk_->interstitial.loadFailed("i1", 2);
    Seconds(AdsManager::kReloadSeconds - 0.5);
    EXPECT_EQ(sdk_->Count("LoadInterstitial i1"), attempt) << "no retry before 6 s";
    Seconds(0.6);
    EXPECT_EQ(sdk_->Count("LoadInterstitial i1"), attempt + 1);
  }
  const std::vector<std::string> expected = {
      "510|ad_requst_re|i1||2|50|-1", "510|ad_requst|i1||2|50|",
      "510|ad_requst_re|i1||2|50|-1", "510|ad_requst|i1||2|50|",
      "510|ad_requst_re|i1||2|50|-1", "510|ad_requst|i1||2|50|",
  };
  EXPECT_EQ(Bridge("upload105Statistics"), expected);
}

TEST_F(AdsManagerTest, ClicksGoToStatisticsAndEventAnalytics) {
  Wrapper();
  JavaBridge::Clear();
  sdk_->rewarded.clicked("r1");
  sdk_->banner.clicked("b1");
  EXPECT_EQ(Bridge("upload105Statistics"), (std::vector<std::string>{"510|a000|r1||4|50|", "510|a000|b1||1|50|"}));
  EXPECT_EQ(Bridge("track"), (std::vector<std::string>{"bubble_ad_click|{\"ad_type\":\"视频广告\",\"ad_id\":\"r1\"}",
                                                       "bubble_ad_click|{\"ad_type\":\"banner广告\",\"ad_id\":\"b1\"}"}));
}

TEST_F(AdsManagerTest, TheQueueLosesNoActionAndRunsNoneUnderItsLock) {
  AdsManager& ads = Wrapper();
  constexpr int kThreads = 4;
  constexpr int kPerThread = 500;
  std::atomic<int> ran{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&] {
      for (int i = 0; i < kPerThread; ++i) ads.RunOnMainThread([&ran] { ++ran; });
    });
  for (int f = 0; f < 5; ++f) Frames(1);  // drains while the threads still add
  for (std::thread& t : threads) t.join();
  Frames(1);
  EXPECT_EQ(ran.load(), kThreads * kPerThread);

  // An action that queues another and one that throws: the next action of the frame still runs,
  // the queued one at the next drain.
  test::LogCapture log;
  std::vector<std::string> order;
  ads.RunOnMainThread([&] {
    order.push_back("first");
    ads.RunOnMainThread([&] { order.push_back("queued by first"); });
  });
  ads.RunOnMainThread([] { throw std::runtime_error("broken action"); });
  ads.RunOnMainThread([&] { order.push_back("third"); });
  Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "third"}));
  Frames(1);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "third", "queued by first"}));
  ASSERT_EQ(log.Count(engine::LogLevel::Error), 1);
  EXPECT_NE(log.Texts(engine::LogLevel::Error)[0].find("broken action"), std::string::npos);
}

}  // namespace
}  // namespace bubble
