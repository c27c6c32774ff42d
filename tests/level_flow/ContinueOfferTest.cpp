// The end of a lost level as a player meets it in the game scene: the continue offer for coins
// and for a video, the warning offer of a loss that costs event progress, the failure screen
// with its replay, the records each choice sends, and taps that come together.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "board/Bubble.h"
#include "board/LevelFlowHooks.h"
#include "core/common/GameData.h"
#include "core/common/TimeHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/Image.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "level_flow/BubbleBuyDialog.h"
#include "level_flow/FailedDialog.h"
#include "level_flow/WinningStopDialog.h"
#include "events/item_collect/WinningStreakActivity.h"
#include "services/analytics/GameSensorsModel.h"
#include "tests/fixtures/LiveEvents.h"
#include "tests/level_flow/LevelEndFixture.h"

namespace bubble::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class ContinueOffer : public LevelEndFixture {
 protected:
  void SetCoins(int coins) { prefs.SetInt(PrefsKeyDef::COINS_NUM, coins); }
  // The statistics without the coin balance's own reports.
  static std::vector<std::string> OfferStatistics() {
    std::vector<std::string> out;
    for (const std::string& s : Statistics())
      if (!s.starts_with("bubble_coin_")) out.push_back(s);
    return out;
  }
  template <class T>
  T* Top() const {
    return dynamic_cast<T*>(root->GetCurrentLayer());
  }
};

TEST_F(ContinueOffer, CoinsBuyFiveMovesAndPlayGoesOn) {
  SetCoins(20);
  ASSERT_EQ(PlayAndLose(), "BubbleBuyDialog");
  EXPECT_TRUE(Active("/Canvas/BubbleBuyDialog/Panel/Video")) << "the level's one video continue is offered";
  EXPECT_EQ(world.Find("/Canvas/BubbleBuyDialog/Panel/Buy/Price")->GetComponent<engine::Text>()->text(), "15");
  JavaBridge::Clear();

  ASSERT_TRUE(Press("Buy"));
  Idle(root);
  EXPECT_EQ(Current(root), "Game");
  EXPECT_EQ(Coins(), 5);
  EXPECT_EQ(Moves(), Emitter::kContinueMoves);
  // The operation code of the paid moves starts with a blank, as the statistics expect it.
  EXPECT_THAT(OfferStatistics(), ElementsAre("bubble_addmove_click|2||1", "bubble_game_relive|2|1|1",
                                             " bubble_addmove_success|2||1"));
  EXPECT_THAT(Events(), Contains("bubble_game_relive"));
  EXPECT_THAT(LastEvent("bubble_game_relive"), HasSubstr("\"relive_way\":\"金币复活\",\"relive_coin\":15"));
  EXPECT_THAT(LastEvent("bubble_propbuy_click"),
              HasSubstr("\"prop_type\":\"+5复活\",\"prop_buy_result\":\"成功\",\"prop_buy_coin\":15"));
  EXPECT_THAT(LastEvent("bubble_addmove_click"),
              HasSubstr("\"addmove_type\":\"失败页面+5步弹窗\",\"addmove_coin\":15,\"addmove_result\":\"成功\""));

  ASSERT_TRUE(FramesUntil([this] { return Playing(); }, 60 * 10)) << "the flow plays on";
  Emitter* launcher = Board()->emitter();
  ASSERT_TRUE(launcher->Aim(launcher->BowPosition() + engine::Vec2{0.f, 1.f}, true));
  EXPECT_EQ(Moves(), Emitter::kContinueMoves - 1);
}

TEST_F(ContinueOffer, APlayerShortOfCoinsKeepsThemAndTheOffer) {
  SetCoins(14);
  ASSERT_EQ(PlayAndLose(), "BubbleBuyDialog");
  JavaBridge::Clear();
  ASSERT_TRUE(Press("Buy"));
  Idle(root);
  EXPECT_EQ(Coins(), 14);
  EXPECT_EQ(Moves(), 0);
  auto* offer = dynamic_cast<BubbleBuyDialog*>(root->GetLayer("BubbleBuyDialog"));
  ASSERT_TRUE(offer && offer->IsVisible()) << "the offer stays";
  EXPECT_THAT(OfferStatistics(), ElementsAre("bubble_addmove_click|2||1", "bubble_shop_enter||5|1"));
  EXPECT_THAT(LastEvent("bubble_propbuy_click"), HasSubstr("\"prop_buy_result\":\"失败\",\"prop_buy_coin\":0"));
  EXPECT_THAT(LastEvent("bubble_shop_enter"), HasSubstr("\"shop_entrance\":\"购买+5复活金币不足\""));
  EXPECT_THAT(LastEvent("bubble_addmove_click"), HasSubstr("\"addmove_result\":\"失败\""));

  // With the coins found, the same offer sells.
  SetCoins(15);
  if (Current(root) != "BubbleBuyDialog") {  // the store above it closes first
    root->PopLayer();
    Idle(root);
  }
  ASSERT_TRUE(Press("Buy"));
  Idle(root);
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(Moves(), Emitter::kContinueMoves);
}

// Watched to its end the video pays five moves, once per play of the level: the next loss offers
// no video, giving up leads through the failure screen, and its replay brings the video back.
TEST_F(ContinueOffer, AVideoContinuesOncePerPlayAndTheFailureScreenReplaysTheLevel) {
  ASSERT_EQ(PlayAndLose(), "BubbleBuyDialog");
  Seconds(3.0);  // the stand-in network's video loads
  JavaBridge::Clear();
  ASSERT_TRUE(Press("Video"));
  ASSERT_TRUE(Active("AdvertPanel"));
  Seconds(15.0);
  ASSERT_TRUE(Tap("AdvertClose"));
  Seconds(1.0);
  Idle(root);
  EXPECT_EQ(Current(root), "Game");
  EXPECT_EQ(Moves(), Emitter::kContinueMoves);
  EXPECT_EQ(BubbleBuyDialog::remainVideoCount, 0);
  EXPECT_THAT(OfferStatistics(), Contains("bubble_game_relive|1|1|1"));
  EXPECT_THAT(LastEvent("bubble_game_relive"), HasSubstr("\"relive_way\":\"视频复活\",\"relive_coin\":0"));

  ASSERT_TRUE(FramesUntil([this] { return Playing(); }, 60 * 10));
  ASSERT_EQ(LoseLastMove(), "BubbleBuyDialog");
  EXPECT_FALSE(Active("/Canvas/BubbleBuyDialog/Panel/Video")) << "one video continue per play";

  JavaBridge::Clear();
  ASSERT_TRUE(Press("Exit"));
  Idle(root);
  ASSERT_EQ(Current(root), "FailedDialog");
  EXPECT_THAT(OfferStatistics(), ElementsAre("bubble_game_fail|0||1"));
  EXPECT_EQ(JavaBridge::Calls().back().args.at(0), "level_end");
  EXPECT_EQ(JavaBridge::Calls().back().args.at(1), "{\"level_id\":0,\"level_result\":0}");

  GameView* board = Board();
  ASSERT_TRUE(Press("Restart"));
  ASSERT_TRUE(FramesUntil([this] { return Playing(); }, 60 * 15));
  EXPECT_EQ(Board(), board) << "played again on the same board";
  EXPECT_GT(Moves(), 1) << "with the level's own moves";
  EXPECT_EQ(GameSensorsModel::Instance().gameReplayWay, "结算弹框重开");
  EXPECT_THAT(OfferStatistics(), Contains("bubble_game_replay|2||1"));
  ASSERT_EQ(LoseLastMove(), "BubbleBuyDialog");
  EXPECT_TRUE(Active("/Canvas/BubbleBuyDialog/Panel/Video")) << "the replay gives the video back";
}

TEST_F(ContinueOffer, TheFailureScreenHintsAtTheSkillShopOnlyWhileSkillsCanStillGrow) {
  ASSERT_EQ(PlayAndLose(), "BubbleBuyDialog");
  ASSERT_TRUE(Press("Exit"));
  Idle(root);
  auto* failed = Top<FailedDialog>();
  ASSERT_NE(failed, nullptr);
  struct Case {
    std::array<int, 3> grades;
    bool hint;
  };
  for (const Case& c : {Case{{0, 0, 0}, false}, Case{{3, 3, 3}, false}, Case{{1, 0, 0}, true}, Case{{3, 3, 2}, true}}) {
    SCOPED_TRACE(testing::PrintToString(c.grades));
    GameData::Instance().skillBubbleGrade = c.grades;
    failed->InitParam();
    EXPECT_EQ(Active("/Canvas/FailedDialog/Panel/SkillTips"), c.hint);
    EXPECT_EQ(Active("/Canvas/FailedDialog/Panel/Description"), !c.hint);
  }
  // The hint's button leads to the skill shop above the failure screen.
  ASSERT_TRUE(Active("/Canvas/FailedDialog/Panel/SkillTips/Skill"));
  ASSERT_TRUE(TapIn("FailedDialog", "Panel/SkillTips/Skill"));
  Idle(root);
  EXPECT_EQ(Current(root), "SkillBubbleDialog");
}

// Two buttons tapped together act once, also when the first one's action waits for an advert
// and the dialog is still on top: the video with "Exit", the replay's interstitial with "Exit".
TEST_F(ContinueOffer, TwoButtonsTappedTogetherActOnce) {
  PrefsHelper::SetMaxUnlockedLevelId(10);  // interstitials show from the fifth level on
  ASSERT_EQ(PlayAndLose(), "BubbleBuyDialog");
  Seconds(3.0);  // the stand-in network's adverts load
  PressTogether("Video", "Exit");
  ASSERT_TRUE(Active("AdvertPanel"));
  Seconds(15.0);
  ASSERT_TRUE(Tap("AdvertClose"));
  Seconds(1.0);
  Idle(root);
  EXPECT_EQ(Current(root), "Game") << "the video paid and the failure screen never came";
  EXPECT_EQ(Moves(), Emitter::kContinueMoves);

  ASSERT_TRUE(FramesUntil([this] { return Playing(); }, 60 * 10));
  ASSERT_EQ(LoseLastMove(), "BubbleBuyDialog");
  clock->AdvanceSeconds(100.0);  // past the interval between two interstitials
  ASSERT_TRUE(Press("Exit"));
  ASSERT_TRUE(Active("AdvertPanel")) << "declining the offer gave the interstitial its chance";
  Seconds(6.0);
  ASSERT_TRUE(Tap("AdvertClose"));
  Seconds(1.0);
  Idle(root);
  ASSERT_EQ(Current(root), "FailedDialog");

  clock->AdvanceSeconds(100.0);
  Seconds(3.0);
  JavaBridge::Clear();
  PressTogether("Restart", "Exit");
  ASSERT_TRUE(Active("AdvertPanel"));
  Seconds(6.0);
  ASSERT_TRUE(Tap("AdvertClose"));
  ASSERT_TRUE(FramesUntil([this] { return Playing(); }, 60 * 15)) << "the level plays again";
  EXPECT_THAT(Statistics(), Not(Contains("bubble_game_quit||3|1"))) << "the map was never asked for";
}

struct KindCase {
  const char* name;
  int kind;
  int price;
  int movesAdded;
  int boosters;  // boosters of that kind added to the launcher's stock
  bool paid;
  bool onTheBow;  // the bought booster goes onto the launcher's bow at once
};

class PurchaseKind : public ContinueOffer, public ::testing::WithParamInterface<KindCase> {};

// The in-level purchases of the same dialog: a booster, ten moves, and a kind it does not know,
// which cannot be granted and so takes no coins. None of them offers a video.
TEST_P(PurchaseKind, BuyGrantsTheKindsGoods) {
  const KindCase& c = GetParam();
  SetCoins(100);
  ASSERT_TRUE(Play());
  const int moves = Moves();
  // The stored stock the level started with (the first start's free pinwheel and brush).
  const int stock = Board()->emitter()->SpecialBubbleCount(c.kind);
  LevelFlowHooks::Shared().pushLayer("BubbleBuyDialog", Message{0, c.kind, c.price, ""});
  Idle(root);
  ASSERT_EQ(Current(root), "BubbleBuyDialog");
  EXPECT_FALSE(Active("/Canvas/BubbleBuyDialog/Panel/Video"));
  ASSERT_TRUE(Press("Buy"));
  Idle(root);
  // A booster bought is pressed at once: the bomb flies onto the bow, the brush paints.
  ASSERT_TRUE(FramesUntil([this] { return !Board()->emitter()->isPlayAnim; }, 60 * 6));
  EXPECT_EQ(Coins(), c.paid ? 100 - c.price : 100);
  EXPECT_EQ(Moves(), moves + c.movesAdded);
  EXPECT_EQ(Board()->emitter()->SpecialBubbleCount(c.kind), stock + c.boosters);
  const Bubble* head = Board()->emitter()->firstBubble();
  EXPECT_EQ(head && head->superPower() == SuperPower::Bomb, c.onTheBow);
  EXPECT_EQ(Current(root), c.paid ? "Game" : "BubbleBuyDialog");
}

INSTANTIATE_TEST_SUITE_P(Kinds, PurchaseKind,
                         ::testing::Values(KindCase{"Bomb", 0, 20, 0, 0, true, true}, KindCase{"Brush", 5, 20, 0, 0, true, false},
                                           KindCase{"TenMoves", 2, 13, 10, 0, true, false},
                                           KindCase{"Unknown", 9, 13, 0, 0, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ReasonCase {
  const char* name;
  int reason;
  const char* picture;  // empty: none
  float scale;
  bool shine;
  const char* warning;
};

class WarningOffer : public ContinueOffer, public ::testing::WithParamInterface<ReasonCase> {};

// The warning offer of each loss reason, and a reason it does not know, which shows nothing and
// still sells the continue.
TEST_P(WarningOffer, ShowsTheReasonsPictureAndWarning) {
  const ReasonCase& c = GetParam();
  ASSERT_TRUE(Play());
  Board()->animal.currentAnimalCount = 2;
  LevelFlowHooks::Shared().pushLayer("WinningStopDialog", Message{0, c.reason, 15, ""});
  Idle(root);
  auto* offer = Top<WinningStopDialog>();
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(offer->type, c.reason);
  engine::Image* picture = offer->tipImage.get();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->gameObject()->activeSelf(), *c.picture != '\0');
  if (*c.picture) {
    EXPECT_EQ(picture->sprite(), engine::Sprite::Load(c.picture));
  }
  EXPECT_FLOAT_EQ(picture->gameObject()->localScale().x, c.scale);
  EXPECT_EQ(offer->shine->activeSelf(), c.shine);
  EXPECT_EQ(offer->stopTipText->text(), c.warning);
}

INSTANTIATE_TEST_SUITE_P(
    LossReasons, WarningOffer,
    ::testing::Values(
        ReasonCase{"Streak", 1, "UIRes/LevelEnd/Streak", 1.f, false, "If you leave now, you will lose your winning streak!"},
        ReasonCase{"Items", 2, "UIRes/LevelEnd/Ladybug", 1.8f, true, "If you leave now, the ladybugs you caught will be lost!"},
        ReasonCase{"Christmas", 3, "UIRes/LevelEnd/Snow", 1.8f, false, "If you leave now, you will lose the snow of this level!"},
        ReasonCase{"Animals", 4, "UIRes/LevelEnd/Animals", 1.f, false, "You rescued 2 animals. If you leave now, they will be lost!"},
        ReasonCase{"Unknown", 7, "", 1.f, false, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Declining the warning offer ends the winning streak, except on a Christmas level, whose own
// offer keeps it.
TEST_F(ContinueOffer, DecliningTheWarningOfferEndsTheStreakExceptOnChristmasLevels) {
  LevelFlowHooks& hooks = LevelFlowHooks::Shared();
  WinningStreakActivity& streak = WinningStreakActivity::Instance();
  ResetLiveEvents();
  GiveWinningStreak(2);
  ASSERT_EQ(PlayAndLose(), "WinningStopDialog");
  EXPECT_EQ(Top<WinningStopDialog>()->type, 1);
  ASSERT_TRUE(Press("Exit"));
  Idle(root);
  EXPECT_EQ(Current(root), "FailedDialog");
  EXPECT_EQ(streak.winningStreakLevel, 0);

  ASSERT_TRUE(Press("Restart"));
  ASSERT_TRUE(FramesUntil([this] { return Playing(); }, 60 * 15));
  hooks.christmasNeedsFailTip = [] { return true; };
  hooks.isChristmasLevel = [](int) { return true; };
  ASSERT_EQ(LoseLastMove(), "WinningStopDialog");
  EXPECT_EQ(Top<WinningStopDialog>()->type, 3);
  streak.winningStreakLevel = 2;
  ASSERT_TRUE(Press("Exit"));
  Idle(root);
  EXPECT_EQ(Current(root), "FailedDialog");
  EXPECT_EQ(streak.winningStreakLevel, 2) << "a Christmas level keeps the streak";
  ResetLiveEvents();
}

// With the A/B switch off the video waits 600 s after the last one, across levels.
TEST_F(ContinueOffer, InCoolDownModeTheVideoButtonCountsDownTenMinutes) {
  engine::SettingsStore::Shared().SetString(std::string(PrefsKeyDef::GAMEHALVIKREMOTECONFIG_LOCALDATA_PREFIX) +
                                                "function_switch",
                                            "0");
  const std::int64_t now = TimeHelper::GetTimeNow();
  prefs.SetString(PrefsKeyDef::WATCHVIDEO_RECOVERTIME, std::to_string(now));
  ASSERT_EQ(PlayAndLose(), "BubbleBuyDialog");
  auto* offer = Top<BubbleBuyDialog>();
  ASSERT_NE(offer, nullptr);
  engine::Text* caption = offer->videoBtnText.get();
  const auto ready = engine::Sprite::Load("UIRes/Common/ButtonYellow");
  const auto cooling = engine::Sprite::Load("UIRes/Common/ButtonGrey");
  auto picture = [offer] { return offer->videoBtn->GetComponent<engine::Image>()->sprite(); };

  offer->ShowVideoButton();
  EXPECT_TRUE(Active("/Canvas/BubbleBuyDialog/Panel/Video"));
  EXPECT_EQ(caption->text(), "10:00");
  EXPECT_EQ(picture(), cooling);
  EXPECT_FALSE(offer->canWatchVideo);
  clock->AdvanceSeconds(1.0);
  Seconds(1.0);
  EXPECT_EQ(caption->text(), "09:59") << "refreshed once a second";
  ASSERT_TRUE(Press("Video"));
  EXPECT_FALSE(Active("AdvertPanel")) << "no video while cooling down";
  EXPECT_TRUE(offer->CanClickButton());

  prefs.SetString(PrefsKeyDef::WATCHVIDEO_RECOVERTIME, std::to_string(now + 5000));
  offer->ShowVideoButton();
  EXPECT_EQ(caption->text(), "10:00") << "a stored time in the future still waits only ten minutes";
  prefs.SetString(PrefsKeyDef::WATCHVIDEO_RECOVERTIME, std::to_string(now - 600));
  offer->ShowVideoButton();
  EXPECT_EQ(caption->text(), "Free");
  EXPECT_EQ(picture(), ready);
  EXPECT_TRUE(offer->canWatchVideo);
}

}  // namespace
}  // namespace bubble::test
