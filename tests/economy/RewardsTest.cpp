// The reward dialog and the coins for adverts in the game scene, with the stand-in advert
// network: coins shown with and without the doubling video, the notices, the daily counters and
// rules of the free-coin offers, and the offer dialog itself.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "board/GameView.h"
#include "core/common/GameData.h"
#include "core/common/TimeHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "economy/ADCoinDialog.h"
#include "economy/ADCoinHelper.h"
#include "economy/RewardDialog.h"
#include "level_flow/GameInfoDialog.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "services/JavaBridge.h"
#include "services/ads/GameAdsController.h"
#include "tests/core/GameSceneFixture.h"

namespace bubble {
namespace {

// Plays the reward dialog and the free-coin offers by taps and frames, then reads the balance, the
// counters, the top layer and the reported events. AddCoins raises the balance first and then
// opens RewardDialog. ADCoinHelper holds the daily counters and waiting times and decides whether
// an offer may be made; ADCoinDialog shows it, plays the video through GameAdsController and pays
// with a RewardDialog above itself. Counters and times outlast a dialog, so tests of the rules
// call InitADCoinCount first, and a tap meant to play a video needs WaitForVideo before it.
constexpr const char* kReward = "/Canvas/RewardDialog/Panel";
constexpr const char* kOffer = "/Canvas/ADCoinDialog/Panel";
// FinishAdvert waits this long before it closes a video meant to be watched. It must not be
// shorter than the network's video, or the close would count as an early one and pay nothing.
constexpr double kVideoSeconds = 15.0;  // the stand-in network's rewarded video, assets/Config/ads.json

class RewardsTest : public test::OnTheMap {
 protected:
  // Both values outlive the scene. A running interval or a challenge level left behind would
  // refuse the coin bubble's offer in later tests.
  void TearDown() override {
    TimeHelper::adIntervalTime = 0;
    GameData::Instance().challengeLevel = false;
    OnTheMap::TearDown();
  }

  static GameAdsController& Ads() { return *GameAdsController::Instance(); }
  bool WaitForVideo() {
    return FramesUntil([] { return GameAdsController::Instance() && Ads().IsRewardedVideoValid(); }, 60 * 10);
  }
  /// Shows the loaded video and closes it at once: for a moment no video is loaded.
  void UseUpTheVideo() {
    // An ASSERT in a helper leaves the helper and not the test, so a caller goes on after a
    // failure here.
    ASSERT_TRUE(WaitForVideo());
    Ads().HandleRewardAD([] {}, [] {}, "test");
    FinishAdvert(false);
    ASSERT_FALSE(Ads().IsRewardedVideoValid());
  }
  /// Plays the advert that a tap opened, to its end or closed early.
  void FinishAdvert(bool toTheEnd) {
    ASSERT_TRUE(FramesUntil([this] { return Active("AdvertPanel"); }, 10));
    if (toTheEnd) Seconds(kVideoSeconds);
    ASSERT_TRUE(Tap("AdvertClose"));
    Seconds(1.0);
  }
  // A missing object, an inactive one and one under an inactive parent read alike as not shown.
  bool Shown(const std::string& path) const {
    engine::GameObject* o = world.Find(path);
    return o && o->activeInHierarchy();
  }
  int Coins() const { return PrefsHelper::Instance().GetCoins(); }
  /// Whether the statistics bridge received protocol 103 code `code`.
  static bool Reported(const std::string& code) {
    // Calls pile up until JavaBridge::Clear, so a test that looks for an event of its own clears
    // them first. An argument has to equal the code as a whole.
    for (const JavaBridge::Call& call : JavaBridge::Calls())
      for (const std::string& arg : call.args)
        if (arg == code) return true;
    return false;
  }

};

// --- the reward dialog ---

TEST_F(RewardsTest, CoinsGrantedShowWithOkAndTheDialogAddsNothing) {
  // The last argument decides whether the doubling video is offered: false here gives the OK
  // button, true in the next test gives the video button.
  PrefsHelper::Instance().AddCoins(25, true, false);
  EXPECT_EQ(Coins(), 25) << "the coins come before the dialog";
  Idle(root);
  ASSERT_EQ(Current(root), "RewardDialog");
  EXPECT_EQ(TextAt(std::string(kReward) + "/Info"), "You got coins: 25");
  EXPECT_TRUE(Shown(std::string(kReward) + "/Buttons/btn_ok"));
  EXPECT_FALSE(Shown(std::string(kReward) + "/Buttons/btn_close"));
  EXPECT_FALSE(Shown(std::string(kReward) + "/Buttons/Video"));
  EXPECT_TRUE(Shown(std::string(kReward) + "/CoinEffect")) << "0.3 s after the amount shows";
  ASSERT_TRUE(Tap("/Canvas/RewardDialog/Panel/Buttons/btn_ok"));
  Idle(root);
  EXPECT_EQ(Current(root), "Map");
  EXPECT_EQ(Coins(), 25);
}

TEST_F(RewardsTest, TheDoublingVideoWatchedToItsEndDoublesTheCoinsOnce) {
  const int videosLeft = ADCoinHelper::RewardCoinVideoCount();
  // Without this, a doubling event from earlier on would satisfy the check after the dialog opens.
  JavaBridge::Clear();
  PrefsHelper::Instance().AddCoins(25, true, true);
  Idle(root);
  ASSERT_EQ(Current(root), "RewardDialog");
  const std::string video = std::string(kReward) + "/Buttons/Video";
  EXPECT_TRUE(Shown(video));
  EXPECT_FALSE(Shown(std::string(kReward) + "/Buttons/btn_ok"));
  EXPECT_TRUE(Reported("bubble_doublebonus_show"));

  // No video loaded: the button does nothing and can be pressed again.
  UseUpTheVideo();
  auto* dialog = dynamic_cast<RewardDialog*>(root->GetCurrentLayer());
  ASSERT_NE(dialog, nullptr);
  // The direct call runs no frames of its own first, so a new video cannot finish loading between
  // the check in UseUpTheVideo and this press.
  dialog->OnClick(world.Find(video + "/btn_video"));
  EXPECT_FALSE(Active("AdvertPanel"));
  EXPECT_TRUE(Shown(video));
  // A press that could play nothing must open the click gate again, or the later taps on this
  // button would be lost.
  EXPECT_TRUE(dialog->CanClickButton());
  // Closed before its end: nothing, and the offer stays.
  ASSERT_TRUE(WaitForVideo());
  ASSERT_TRUE(Tap((video + "/btn_video").c_str()));
  FinishAdvert(false);
  EXPECT_EQ(Coins(), 25);
  EXPECT_EQ(TextAt(std::string(kReward) + "/Info"), "You got coins: 25");
  EXPECT_TRUE(Shown(video));

  ASSERT_TRUE(WaitForVideo());
  ASSERT_TRUE(Tap((video + "/btn_video").c_str()));
  FinishAdvert(true);
  EXPECT_EQ(Coins(), 50);
  EXPECT_EQ(TextAt(std::string(kReward) + "/Info"), "You got coins: 50");
  // Of the two videos opened from the button, the one closed early costs nothing, so the count
  // falls by one.
  EXPECT_EQ(ADCoinHelper::RewardCoinVideoCount(), videosLeft - 1);
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::REWARD_COIN_VIDEO_COUNT), videosLeft - 1);
  EXPECT_TRUE(Reported("bubble_doublebonus_collect"));
  EXPECT_FALSE(Shown(video)) << "doubled at most once";
  EXPECT_TRUE(Shown(std::string(kReward) + "/Buttons/btn_ok"));
  ASSERT_TRUE(Tap("/Canvas/RewardDialog/Panel/Buttons/btn_ok"));
  Idle(root);
  EXPECT_EQ(Current(root), "Map");
}

TEST_F(RewardsTest, EachNoticeShowsItsTextItsButtonAndItsPicture) {
  // ok picks which of the two buttons closes the notice, and second says whether the second
  // picture shows; among these cases that is the new reward alone.
  struct Case {
    int kind;
    const char* text;
    bool ok;
    const char* picture;
    bool second;
  };
  const Case cases[] = {
      {RewardDialog::kDeveloping, "Coming soon!", false, "UIRes/Reward/Developing", false},
      {RewardDialog::kNoVideo, "No video is ready right now. Please try again later.", false, "UIRes/Reward/NoVideo", false},
      {RewardDialog::kNewReward, "You got a new reward!", true, "UIRes/Reward/NewReward", true},
      {RewardDialog::kCashLoading, "Loading your reward...", false, "UIRes/Reward/NoVideo", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    RewardDialog* dialog = RewardDialog::Show(0, c.kind, true);
    ASSERT_NE(dialog, nullptr);
    Idle(root);
    EXPECT_EQ(dialog->m_Info->text(), c.text);
    EXPECT_EQ(dialog->btnOK->activeSelf(), c.ok);
    EXPECT_EQ(dialog->btnClose->activeSelf(), !c.ok);
    EXPECT_FALSE(dialog->videoBtns->activeSelf()) << "only coins offer the video";
    EXPECT_EQ(dialog->tipImage->sprite(), engine::Sprite::Load(c.picture));
    EXPECT_EQ(dialog->tipImage2->gameObject()->activeSelf(), c.second);
    ASSERT_TRUE(Tap(c.ok ? "/Canvas/RewardDialog/Panel/Buttons/btn_ok" : "/Canvas/RewardDialog/Panel/Buttons/btn_close"));
    Idle(root);
    EXPECT_EQ(Current(root), "Map");
  }
}

// --- the daily counters and the offer rules ---

TEST_F(RewardsTest, TheDailyResetRestartsTheCountersOnANewDateAndKeepsThemOnTheSame) {
  const std::string today = TimeHelper::GetDateNow();
  for (bool sameDay : {false, true}) {
    SCOPED_TRACE(sameDay);
    prefs.SetString(PrefsKeyDef::AD_COIN_DAY, sameDay ? today : "2001-01-01");
    // The five values 0, 1, 0, 1, 0 differ one by one from the starting values 5, 3, 2, 2, 2, so a
    // reset and a kept counter cannot be mistaken for one another. The zeros also show that a
    // used-up counter is not taken for an unset one.
    prefs.SetInt(PrefsKeyDef::AD_COIN_BUBBLE_COUNT, 0);
    prefs.SetInt(PrefsKeyDef::AD_COIN_STORE_COUNT, 1);
    prefs.SetInt(PrefsKeyDef::AD_COIN_BUBBLE_REFUSE_COUNT, 0);
    prefs.SetInt(PrefsKeyDef::AD_COIN_STORE_REFUSE_COUNT, 1);
    prefs.SetInt(PrefsKeyDef::REWARD_COIN_VIDEO_COUNT, 0);
    ADCoinHelper::InitADCoinCount();
    const std::vector<int> counters{ADCoinHelper::AdCoinBubbleCount(), ADCoinHelper::AdCoinStoreCount(),
                                    ADCoinHelper::RefuseCoinCount(), ADCoinHelper::RefuseStoreCount(),
                                    ADCoinHelper::RewardCoinVideoCount()};
    const std::vector<int> expected = sameDay ? std::vector<int>{0, 1, 0, 1, 0} : std::vector<int>{5, 3, 2, 2, 2};
    EXPECT_EQ(counters, expected);
    EXPECT_EQ(prefs.GetInt(PrefsKeyDef::AD_COIN_BUBBLE_COUNT), sameDay ? 0 : 5) << "stored";
    EXPECT_EQ(prefs.GetString(PrefsKeyDef::AD_COIN_DAY), today);
  }
  EXPECT_EQ(ADCoinHelper::TimeForGetCoinStore(), "0") << "never paid out";
  EXPECT_TRUE(ADCoinHelper::CheckInterval()) << "now - 0 is past the interval";
}

TEST_F(RewardsTest, TheOfferRulesAskForTheUnlockTheCountersTheIntervalsAndNoPayment) {
  using Kind = int;
  constexpr Kind kBubble = ADCoinHelper::kOfferCoinBubble;
  constexpr Kind kStore = ADCoinHelper::kOfferStoreExit;
  EXPECT_FALSE(ADCoinHelper::CanShowADCoinDialog(kStore) && !Ads().IsRewardedVideoValid()) << "never without a video";
  ASSERT_TRUE(WaitForVideo());
  // Taken once and captured by copy, so the store case stands for a payout made just now, well
  // within the 1800 s.
  const std::string now = std::to_string(TimeHelper::GetTimeNow());
  struct Case {
    const char* name;
    std::function<void()> setUp;
    bool bubble, store;
  };
  const Case cases[] = {
      {"everything allows", [] {}, true, true},
      {"coin bubbles not unlocked yet", [this] { prefs.SetBool(PrefsKeyDef::AD_COIN_UNLOCK, false); }, false, true},
      {"the player has paid", [] { engine::SettingsStore::Shared().SetFloat("total_pay_count", 0.99f); }, false, false},
      {"no declines left", [] { ADCoinHelper::SetRefuseCoinCount(0); ADCoinHelper::SetRefuseStoreCount(0); }, false, false},
      {"no offers left", [] { ADCoinHelper::SetAdCoinBubbleCount(0); ADCoinHelper::SetAdCoinStoreCount(0); }, false, false},
      {"a coin bubble less than 180 s ago", [] { TimeHelper::adIntervalTime = 10; }, false, true},
      {"store coins less than 1800 s ago", [now] { ADCoinHelper::SetTimeForGetCoinStore(now); }, true, false},
      {"a challenge level", [] { GameData::Instance().challengeLevel = true; }, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prefs.SetString(PrefsKeyDef::AD_COIN_DAY, "");  // a new day: the counters start again
    ADCoinHelper::InitADCoinCount();
    // These lines bring back a state that allows both offers, because the changes of one case last
    // into the next: a payment left at 0.99 would refuse both kinds from then on.
    prefs.SetBool(PrefsKeyDef::AD_COIN_UNLOCK, true);
    engine::SettingsStore::Shared().SetFloat("total_pay_count", 0.f);
    ADCoinHelper::SetTimeForGetCoinStore("0");
    TimeHelper::adIntervalTime = 0;
    GameData::Instance().challengeLevel = false;
    // Runs after the reset, so that what the case changes is the sole reason for a refusal.
    c.setUp();
    // The store is asked first because the question about the bubble is not a plain read: a yes
    // starts the 180 s wait.
    EXPECT_EQ(ADCoinHelper::CanShowADCoinDialog(kStore), c.store);
    EXPECT_EQ(ADCoinHelper::CanShowADCoinDialog(kBubble), c.bubble);
    if (c.bubble) {
      // The yes itself moved the timer from 0 to 180 although no dialog was opened, so ask about
      // the bubble just when the offer will really be made.
      EXPECT_EQ(TimeHelper::adIntervalTime, ADCoinHelper::kCoinBubbleIntervalSeconds);
      EXPECT_FALSE(ADCoinHelper::CanShowADCoinDialog(kBubble)) << "the next one waits 180 s";
    }
  }
  EXPECT_FALSE(ADCoinHelper::CanShowADCoinDialog(3));
}

// --- the offer dialog ---

TEST_F(RewardsTest, DeclinesCountDownAndAWatchGivesThemBack) {
  ASSERT_TRUE(StartLevel("Level_0"));  // the coin bubble's offer has a board
  ASSERT_TRUE(FramesUntil([this] { return GameInfoDialog::IsInfoShowFinish() && !root->IsBusy(); }, 600));
  ASSERT_NE(Board(), nullptr);
  // Cleared so that the last check proves the flag was set while the offers came and went.
  Board()->round.coinBubbleFlag = false;
  struct Case {
    const char* name;
    // The board decides whose declines are counted: with one they are the coin bubble's, with null
    // the store's.
    GameView* board;
    std::function<int()> declines;
  };
  const Case cases[] = {{"coin bubble", Board(), [] { return ADCoinHelper::RefuseCoinCount(); }},
                        {"store exit", nullptr, [] { return ADCoinHelper::RefuseStoreCount(); }}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prefs.SetString(PrefsKeyDef::AD_COIN_DAY, "");
    ADCoinHelper::InitADCoinCount();
    ASSERT_EQ(c.declines(), 2);
    auto decline = [&] {
      ASSERT_NE(ADCoinDialog::Show(2, c.board), nullptr);
      Idle(root);
      ASSERT_TRUE(Tap("/Canvas/ADCoinDialog/Panel/NoWatch"));
      Idle(root);
    };
    decline();
    EXPECT_EQ(c.declines(), 1);
    // A watch puts the declines back to two, even when the video then ends early.
    ASSERT_TRUE(WaitForVideo());
    ASSERT_NE(ADCoinDialog::Show(2, c.board), nullptr);
    Idle(root);
    ASSERT_TRUE(Tap("/Canvas/ADCoinDialog/Panel/Video"));
    // Read right after the tap, before the video is closed: the count goes from 1 back to 2 on the
    // press and does not wait for the result.
    EXPECT_EQ(c.declines(), 2);
    FinishAdvert(false);
    EXPECT_EQ(Current(root), "ADCoinDialog") << "an early close grants nothing and keeps the offer";
    ASSERT_TRUE(Tap("/Canvas/ADCoinDialog/Panel/NoWatch"));
    Idle(root);
    EXPECT_EQ(c.declines(), 1) << "one more decline allowed";
    decline();
    // No watch came between the last two declines, so the count runs 2, 1, 0, and at 0 the rules
    // make no more offers.
    EXPECT_EQ(c.declines(), 0);
  }
  EXPECT_TRUE(Board()->round.coinBubbleFlag) << "the coin bubble's offer lets the board's round go on when it goes";
}

TEST_F(RewardsTest, AWatchedOfferPaysItsCoinsAndClosesHalfASecondAfterTheirDialog) {
  ADCoinHelper::InitADCoinCount();
  const int offers = ADCoinHelper::AdCoinStoreCount();
  ASSERT_TRUE(WaitForVideo());
  // The entrance is static and is not an argument of Show, so it has to be set apart from the
  // call.
  ADCoinDialog::entranceString = GameAdsController::kVideoCoinsInStore;
  ASSERT_NE(ADCoinDialog::Show(3, nullptr), nullptr);
  Idle(root);
  EXPECT_EQ(TextAt(std::string(kOffer) + "/Tip"), "Watch a video to get free coins!");
  EXPECT_EQ(TextAt(std::string(kOffer) + "/Video/Label"), "Watch");
  ASSERT_TRUE(Tap("/Canvas/ADCoinDialog/Panel/Video"));
  FinishAdvert(true);
  Idle(root);
  // The 3 passed to Show is what is paid, here onto an empty balance.
  EXPECT_EQ(Coins(), 3);
  EXPECT_EQ(Current(root), "RewardDialog") << "the coins' dialog above the offer";
  EXPECT_EQ(ADCoinHelper::AdCoinStoreCount(), offers - 1);
  EXPECT_EQ(ADCoinHelper::TimeForGetCoinStore(), std::to_string(TimeHelper::GetTimeNow()));
  EXPECT_FALSE(ADCoinHelper::CheckInterval()) << "the next store offer waits";

  // The coins' dialog closes; the offer is the top layer again and closes itself 0.5 s later.
  auto* coinsDialog = dynamic_cast<RewardDialog*>(root->GetCurrentLayer());
  ASSERT_NE(coinsDialog, nullptr);
  coinsDialog->OnClick(coinsDialog->btnOK.get());
  // 0.45 s after the click is just short of the 0.5 s wait; the 0.6 s that follow bring the total
  // to 1.05 s, well past it.
  Seconds(0.45);
  EXPECT_EQ(Current(root), "ADCoinDialog");
  EXPECT_TRUE(root->GetLayer("ADCoinDialog")->IsVisible());
  Seconds(0.6);
  Idle(root);
  EXPECT_EQ(Current(root), "Map");
  EXPECT_EQ(Coins(), 3);
}

TEST_F(RewardsTest, LeavingTheStoreWithAVideoReadyMakesTheStoreOffer) {
  // The counters must be set up first; at 0 the rules would refuse the offer and leaving the store
  // would not open it.
  ADCoinHelper::InitADCoinCount();
  ASSERT_TRUE(WaitForVideo());
  root->PushLayer("StoreDialog");
  Idle(root);
  ASSERT_TRUE(TapIn("StoreDialog", "Panel/Exit"));
  Idle(root);
  ASSERT_EQ(Current(root), "ADCoinDialog");
  auto* offer = dynamic_cast<ADCoinDialog*>(root->GetCurrentLayer());
  EXPECT_FALSE(offer->mGameView) << "the store's offer has no board";
  EXPECT_GE(offer->coins, 1);
  EXPECT_LE(offer->coins, 3);
  EXPECT_EQ(ADCoinDialog::entranceString, GameAdsController::kVideoCoinsInStore);
}

TEST_F(RewardsTest, WithoutAVideoTheOfferOpensTheNoVideoNoticeAndStays) {
  UseUpTheVideo();
  // Show does not apply the rules of CanShowADCoinDialog, so the offer opens although no video is
  // loaded.
  ADCoinDialog* offer = ADCoinDialog::Show(1, nullptr);
  ASSERT_NE(offer, nullptr);
  Idle(root);
  // Idle ran frames in which the next video could have loaded; the click would then play it and no
  // notice would come.
  ASSERT_FALSE(Ads().IsRewardedVideoValid());
  offer->OnClick(world.Find("/Canvas/ADCoinDialog/Panel/Video"));
  Idle(root);
  ASSERT_EQ(Current(root), "RewardDialog");
  EXPECT_EQ(TextAt(std::string(kReward) + "/Info"), "No video is ready right now. Please try again later.");
  ASSERT_TRUE(Tap("/Canvas/RewardDialog/Panel/Buttons/btn_close"));
  Idle(root);
  EXPECT_EQ(Current(root), "ADCoinDialog") << "the offer stays";
  EXPECT_EQ(Coins(), 0);
  ASSERT_TRUE(Tap("/Canvas/ADCoinDialog/Panel/NoWatch")) << "and takes clicks again";
  Idle(root);
  EXPECT_EQ(Current(root), "Map");
}

}  // namespace
}  // namespace bubble
