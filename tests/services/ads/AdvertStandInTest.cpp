// The stand-in advert network in a headless window, driven by taps as a player would: a rewarded
// video watched to its end pays, one closed early does not, an interstitial never pays, the
// panel covers everything below it, and the banner shows as a strip at the bottom.

#include "services/ads/LocalAdsSDK.h"

#include <gtest/gtest.h>

#include <string>

#include "core/tables/LanguageData.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Stage.h"
#include "engine/Text.h"
#include "engine/UiFactory.h"
#include "services/ads/AdvertScreen.h"
#include "tests/services/ads/AdsFixture.h"

namespace bubble {
namespace {

class AdvertStandInTest : public test::AdsFixture {
 protected:
  AdvertStandInTest() {
    engine::Resources::Shared().SetRoot(engine::Resources::DefaultRoot("", nullptr));
    if (LanguageData::Instance().LanguageMap().empty()) {
      LanguageData::Instance().LoadData();
      LanguageData::Instance().BuildLanguageMap();
    }
    AdsSDK::Install(nullptr);  // the stand-in, in place of the fixture's fake
  }
  LocalAdsSDK& StandIn() { return static_cast<LocalAdsSDK&>(AdsSDK::Shared()); }
  AdsManager& LoadedWrapper() {
    AdsManager& ads = Wrapper();
    Seconds(StandIn().settings().loadSeconds + 0.1);
    return ads;
  }
  // An object that does not exist counts as not showing, and so does one whose parent is inactive.
  bool Showing(const char* name) const {
    engine::GameObject* o = world.Find(name);
    return o && o->activeInHierarchy();
  }
  std::string Countdown() const {
    return world.Find(AdvertScreen::kCountdownName)->GetComponent<engine::Text>()->text();
  }
  // A failed ASSERT leaves only this helper, not the test that called it. The frame afterwards
  // lets the effects of the tap take place.
  void Tap(const char* name) {
    ASSERT_TRUE(stage.events().Tap(name));
    Frames(1);
  }

  // Built after the world it refers to and destroyed before it, since the world belongs to the
  // base class.
  engine::Stage stage{world};
};

TEST_F(AdvertStandInTest, ARewardedVideoPaysOnlyWhenClosedAfterItsLength) {
  AdsManager& ads = Wrapper();
  EXPECT_FALSE(ads.isRewardedVideoValid("r1")) << "loading";
  Seconds(StandIn().settings().loadSeconds + 0.1);
  ASSERT_TRUE(ads.isRewardedVideoValid("r1"));

  int paid = 0, unpaid = 0;
  ads.rewardedVideo("r1", [&] { ++paid; }, [&] { ++unpaid; });
  Frames(1);
  EXPECT_TRUE(Showing(AdvertScreen::kPanelName));
  EXPECT_EQ(Countdown(), "Reward in 15 s");
  // The count rounds up: one frame in, about 14.98 s are left and it reads 15. After 5 s more,
  // about 9.98 s are left and it reads 10.
  Seconds(5.0);
  EXPECT_EQ(Countdown(), "Reward in 10 s");
  Tap(AdvertScreen::kCloseName);
  EXPECT_FALSE(Showing(AdvertScreen::kPanelName));
  // Half a second is longer than the wrapper waits for a late reward after a close, so the outcome
  // is settled by now.
  Seconds(0.5);
  EXPECT_EQ(unpaid, 1);
  EXPECT_EQ(paid, 0);

  Seconds(StandIn().settings().loadSeconds + 0.1);
  ASSERT_TRUE(ads.isRewardedVideoValid("r1")) << "the unit reloaded after the close";
  ads.rewardedVideo("r1", [&] { ++paid; }, [&] { ++unpaid; });
  // Reaching the end only earns the reward; the continuation runs after the close. The unpaid
  // count stays at 1 from the first video, so just one of the two ran this time.
  Seconds(StandIn().settings().rewardedSeconds + 0.1);
  EXPECT_EQ(Countdown(), "Reward earned! Close the advert to collect it.");
  Tap(AdvertScreen::kCloseName);
  Seconds(0.5);
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(unpaid, 1);
}

TEST_F(AdvertStandInTest, AnInterstitialNeverPaysAndThePanelCoversWhatIsBelow) {
  engine::GameObject* camera = world.CreateObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->AddComponent<engine::Camera>();
  engine::Canvas* below = engine::UiFactory::CreateCanvas(world, "Game");
  int belowTaps = 0;
  engine::UiFactory::CreateButton(below->gameObject(), "Below", {400.f, 200.f}, engine::Color::White(), "")
      ->onClick()
      .AddListener([&belowTaps] { ++belowTaps; });
  AdsManager& ads = LoadedWrapper();
  int closed = 0;
  ads.interstitialAds("i1", [&] { ++closed; });
  Frames(1);
  EXPECT_EQ(Countdown(), "Ends in 5 s");
  // The tap lands at the button's place on the screen and still counts as delivered, but the panel
  // above receives it. The same tap after the close reaches the button.
  Tap("Below");
  EXPECT_EQ(belowTaps, 0) << "the advert takes every touch";
  Seconds(StandIn().settings().interstitialSeconds + 0.1);
  EXPECT_EQ(Countdown(), "The advert has ended.");
  EXPECT_FALSE(ads.needRewardWhenVideoClose());
  Tap(AdvertScreen::kCloseName);
  Frames(1);  // the close reaches the wrapper's next drain
  EXPECT_EQ(closed, 1);
  Tap("Below");
  EXPECT_EQ(belowTaps, 1);
}

TEST_F(AdvertStandInTest, TheBannerIsAStripAtTheBottomThatReportsClicks) {
  AdsManager& ads = LoadedWrapper();
  ASSERT_TRUE(ads.isBannerValid());
  ads.setBannerVisiable(true);
  Frames(1);
  ASSERT_TRUE(Showing(AdvertScreen::kBannerName));
  // Screen y grows upward from the bottom edge, so a small value means low on the screen.
  const engine::Vec2 at = engine::EventSystem::ScreenPointOf(*world.Find(AdvertScreen::kBannerName));
  EXPECT_LT(at.y, 200.f) << "at the foot of the screen";
  // Drops what loading and showing have sent, so the click is the only line left to compare.
  JavaBridge::Clear();
  Tap(AdvertScreen::kBannerName);
  EXPECT_EQ(Bridge("upload105Statistics"), std::vector<std::string>{"510|a000|b1||1|50|"});
  ads.setBannerVisiable(false);
  EXPECT_FALSE(Showing(AdvertScreen::kBannerName));
}

}  // namespace
}  // namespace bubble
