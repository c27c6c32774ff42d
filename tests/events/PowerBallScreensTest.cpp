// The power ball's screens in the game scene, with the native stand-in playing the cash SDK: the
// chooser's numbers, the information and the prize table, the draw with its animation events
// fired (no match, a bomb, the SDK's prize or its fallback) and a draw that never reaches its
// end, and the map panel crossing midnight.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/common/GameConfig.h"
#include "core/common/GameData.h"
#include "core/prefs/PrefsHelper.h"
#include "core/resources/AnimationEvent.h"
#include "core/texts/LanguageHelper.h"
#include "engine/Button.h"
#include "engine/GameObject.h"
#include "engine/TemplateLoader.h"
#include "engine/Text.h"
#include "events/CashPrizeText.h"
#include "events/power_ball/BallPanel.h"
#include "events/power_ball/PhysicsBall.h"
#include "events/power_ball/PowerBallActivity.h"
#include "events/power_ball/PowerBallChooseDialog.h"
#include "events/power_ball/PowerBallController.h"
#include "events/power_ball/PowerBallDialog.h"
#include "events/power_ball/PowerBallDrawDialog.h"
#include "events/power_ball/PowerBallPanel.h"
#include "events/power_ball/PowerBallTipDialog.h"
#include "services/JavaBridge.h"
#include "services/sdk/NativeSdkStandIn.h"
#include "services/sdk/WagmoorRewardAniDialog.h"
#include "tests/core/GameSceneFixture.h"

namespace bubble::test {
namespace {

using CashSdk = NativeSdkStandIn::Script::CashSdk;
using ::testing::ElementsAre;

// Plays the power ball's dialogs on the map as a player would, by tapping buttons and stepping
// frames, then reads back the widgets, the layer on top and the saved booster counts. Each lottery
// test first puts numbers and issues straight into the controller, which the dialogs read when
// they open. A draw runs in a fixed order: OpenDraw seeds the held numbers and forces the match
// count, FireEnd stands for the end of the animation, and the prize dialogs are then closed one by
// one until the exit shows. The controller and activity are singletons, so state outlives a test
// unless the fixture resets it.
constexpr std::int64_t kDaySeconds = 86400;
/// 00:00 of the fixture's day (it starts at noon).
constexpr std::int64_t kDayStart = kStartMillis / 1000 - kDaySeconds / 2;

class PowerBallScreens : public OnTheMap {
 protected:
  // A failed ASSERT here keeps the test body from running, so no test goes on with an activity
  // that did not start. The lottery is reset before Unlock and InitActivity, so they start from a
  // clean controller.
  void SetUp() override {
    OnTheMap::SetUp();
    NativeSdkStandIn::Script script;
    script.userType = 1;  // the cash feature is shown
    // The pointer is kept because later tests edit standIn->script in place to change how the cash
    // SDK answers.
    standIn = NativeSdkStandIn::Install(world, script);
    lottery.ResetForTest();
    activity.Unlock();
    ASSERT_GT(activity.InitActivity(), 0);
  }
  // Both the controller and debug_version are global, so they are put back here even when a test
  // stops halfway through.
  void TearDown() override {
    lottery.ResetForTest();
    GameConfig::debug_version = false;
    OnTheMap::TearDown();
  }

  // Steps frames until the layer is current and the root is no longer busy, for at most seconds *
  // 60 frames: the default of 4 gives 240. A timeout returns false rather than failing, so callers
  // wrap it in ASSERT_TRUE.
  bool UntilOnTop(const std::string& layer, double seconds = 4) {
    const bool shown = FramesUntil([&] { return Current(root) == layer && !root->IsBusy(); },
                                   static_cast<int>(seconds * 60));
    // One more frame runs after the wait, whether or not the layer came up.
    Frames(1);
    return shown;
  }
  // Null when the layer on top is of another type, so wait with UntilOnTop before using the
  // result.
  template <class T>
  T* Top() const {
    return dynamic_cast<T*>(root->GetCurrentLayer());
  }
  // When the current layer is no Dialog, as on the map, nothing is dismissed and the call only
  // lets the scene settle.
  void CloseTop() {
    if (auto* dialog = dynamic_cast<Dialog*>(root->GetCurrentLayer())) dialog->Dismiss();
    Idle(root);
  }
  // A key without a translation comes back as the key itself, so a comparison still has a readable
  // expected value.
  static std::string Text(const std::string& key) { return LanguageHelper::TryGetLanguageText(key).value_or(key); }
  // Reads all six places in order; an unfilled place gives an empty string, so two held numbers
  // read as two texts and four blanks.
  static std::vector<std::string> Row(const BallPanel* panel) {
    std::vector<std::string> out;
    for (int i = 0; i < 6; ++i) out.push_back(panel->TextAt(i));
    return out;
  }
  // A count that was never saved reads as 0. Tests compare against a value taken beforehand, not
  // against a fixed total.
  int Stock(const char* key) const { return prefs.GetInt(key, 0); }
  /// A draw waiting for numbers held now, with `count` matches forced.
  PowerBallDrawDialog* OpenDraw(int count, std::vector<int> numbers = {2, 4, 6, 8, 10, 12}) {
    // The issue pair {0, 1} makes issue 0 the finished one, and its empty ball string means that
    // it has not been drawn yet. With balls already stored there, the dialog would show those
    // instead of drawing.
    lottery.userChooseBall = numbers;
    lottery.lastAndCurrentIssue = {0, 1};
    lottery.issuePowerBalls[0] = PowerBallData{"", "3/10/2024"};
    // The forced match count needs debug_version on while Show runs, because the draw is made
    // inside Show. Both switches go back right after it, before any further frame, so nothing
    // later is forced.
    GameConfig::debug_version = true;
    lottery.testBallNum = count;
    PowerBallDrawDialog* draw = PowerBallDrawDialog::Show();
    GameConfig::debug_version = false;
    lottery.testBallNum = 0;
    Idle(root);
    return draw;
  }
  // Raises the two animation events by hand, so a test does not depend on the clip being played
  // through. After this call the prize counts as settled.
  static void FireEnd(PowerBallDrawDialog* draw) {
    draw->numAnimationEvent->OnAnimationEventTrigger1();
    draw->numAnimationEvent->OnAnimationEventTrigger();
  }

  NativeSdkStandIn* standIn = nullptr;
  PowerBallController& lottery = PowerBallController::Instance();
  PowerBallActivity& activity = PowerBallActivity::Instance();
};

TEST_F(PowerBallScreens, TheChooserTakesTheHeldNumbersOutUntilTheSpecialIsNext) {
  lottery.userChooseBall = {3, 9};
  // One pick is available; the OK further down spends it and leaves 0.
  lottery.SetUserChooseCount(1);
  PowerBallChooseDialog* chooser = PowerBallChooseDialog::Show();
  ASSERT_NE(chooser, nullptr);
  Idle(root);
  EXPECT_FALSE(chooser->redBall);
  // A number is also the index of its button under numParent, so 0 is a valid choice. The held 3
  // and 9 must be taken and not tappable, while 0 and 48 stay free.
  for (int n : {0, 3, 9, 48}) {
    const bool held = n == 3 || n == 9;
    EXPECT_EQ(chooser->NumFlag(n), held ? PowerBallChooseDialog::kTaken : PowerBallChooseDialog::kFree) << n;
    EXPECT_EQ(chooser->numParent->GetChild(n)->GetComponent<engine::Button>()->interactable(), !held) << n;
  }

  // OK with nothing chosen asks for a number; the chooser waits beneath.
  ASSERT_TRUE(TapIn("PowerBallChooseDialog", "Panel/OK"));
  ASSERT_TRUE(UntilOnTop("PickNumTipDialog"));
  EXPECT_EQ(TextAt("/Canvas/PickNumTipDialog/Panel/Description"), Text("LuckyBall_PickNum"));
  CloseTop();
  EXPECT_EQ(Current(root), "PowerBallChooseDialog");
  // The refused OK added nothing: still the two numbers held at the start.
  EXPECT_EQ(lottery.userChooseBall.size(), 2u);

  // A choice previews in the next place; another choice frees the first; OK spends the pick.
  ASSERT_TRUE(TapIn("PowerBallChooseDialog", "Panel/Numbers/17"));
  ASSERT_TRUE(TapIn("PowerBallChooseDialog", "Panel/Numbers/21"));
  EXPECT_EQ(chooser->NumFlag(17), PowerBallChooseDialog::kFree);
  EXPECT_EQ(chooser->NumFlag(21), PowerBallChooseDialog::kSelected);
  // The preview stands in the third place, right after the two held numbers, and 17 has left no
  // trace.
  EXPECT_THAT(Row(chooser->userNumPanel.get()), ElementsAre("3", "9", "21", "", "", ""));
  ASSERT_TRUE(TapIn("PowerBallChooseDialog", "Panel/OK"));
  Idle(root);
  EXPECT_EQ(Current(root), "Map");
  EXPECT_THAT(lottery.userChooseBall, ElementsAre(3, 9, 21));
  EXPECT_EQ(lottery.UserChooseCount(), 0);

  // Five held: every number is red and choosable, the five included.
  lottery.userChooseBall = {3, 9, 21, 30, 44};
  // The pick has to be granted again, since the OK above used up the first one.
  lottery.SetUserChooseCount(1);
  chooser = PowerBallChooseDialog::Show();
  Idle(root);
  EXPECT_TRUE(chooser->redBall);
  // 0 is not held while 3 and 44 are, yet all three carry the special flag: the sixth number is
  // not checked against the first five.
  for (int n : {0, 3, 44}) {
    EXPECT_EQ(chooser->NumFlag(n), PowerBallChooseDialog::kSpecial) << n;
    EXPECT_TRUE(chooser->numParent->GetChild(n)->GetComponent<engine::Button>()->interactable()) << n;
  }
  ASSERT_TRUE(TapIn("PowerBallChooseDialog", "Panel/Numbers/3"));
  ASSERT_TRUE(TapIn("PowerBallChooseDialog", "Panel/OK"));
  Idle(root);
  // 3 now stands twice, once as an ordinary number and once as the special, so code reading this
  // list can't assume distinct values.
  EXPECT_THAT(lottery.userChooseBall, ElementsAre(3, 9, 21, 30, 44, 3));
}

TEST_F(PowerBallScreens, TheInformationShowsTheLastWinningNumbersAndCountsTheDayDown) {
  // With 24 levels unlocked the tip has to name level 25, the next one.
  PrefsHelper::SetMaxUnlockedLevelId(24);
  lottery.userChooseBall = {5, 6};
  lottery.issuePowerBalls[0] = PowerBallData{"1,2,3,4,5,6", "3/9/2024"};
  lottery.lastAndCurrentIssue = {0, 1};
  PowerBallDialog* info = PowerBallDialog::Show();
  ASSERT_NE(info, nullptr);
  Idle(root);
  EXPECT_THAT(Row(info->winningNumPanel.get()), ElementsAre("1", "2", "3", "4", "5", "6"));
  EXPECT_THAT(info->winningNumText->text(), ::testing::HasSubstr("3/9/2024"));
  EXPECT_THAT(Row(info->userNumPanel.get()), ElementsAre("5", "6", "", "", "", ""));
  EXPECT_THAT(info->userNumTipText->text(), ::testing::HasSubstr("25"));
  // Noon of the test's day: twelve hours left.
  const std::string first = info->eventTimerText->text();
  // 24 hours less the 12 already gone leaves 43200 seconds.
  EXPECT_EQ(first, PowerBallDialog::TimeText(12 * 3600));
  Seconds(2);
  EXPECT_NE(info->eventTimerText->text(), first);

  ASSERT_TRUE(TapIn("PowerBallDialog", "Panel/Tip"));
  ASSERT_TRUE(UntilOnTop("PowerBallTipDialog"));
  auto* table = Top<PowerBallTipDialog>();
  // The rows run from the smallest prize to the largest: row 0 is the sixth prize and row 5 the
  // jackpot.
  ASSERT_EQ(table->items.size(), 6u);
  EXPECT_EQ(TextAt("/Canvas/PowerBallTipDialog/Panel/Layout0/Row0/Match"), Text("LuckyBall_Tips_6th") + "  =");
  EXPECT_EQ(TextAt("/Canvas/PowerBallTipDialog/Panel/Layout0/Row5/Reward"), Text("LuckyBall_Jackpot"));
  EXPECT_EQ(TextAt("/Canvas/PowerBallTipDialog/Panel/Layout0/Row2/Reward").front(), '$') << "the flag first";
  CloseTop();
  CloseTop();
  EXPECT_EQ(Current(root), "Map");
}

TEST_F(PowerBallScreens, ThePrizeTableMirrorsInArabic) {
  // The language is set before Show, since the dialog picks its layout from it. It is global, so
  // the test sets it back to English before it ends.
  GameData::Instance().currentLanguage = Language::Arabic;
  PowerBallTipDialog* table = PowerBallTipDialog::Show();
  ASSERT_NE(table, nullptr);
  Idle(root);
  EXPECT_FALSE(Active("/Canvas/PowerBallTipDialog/Panel/Layout0"));
  EXPECT_TRUE(Active("/Canvas/PowerBallTipDialog/Panel/Layout1"));
  // Mirrored, the equals sign leads the match text, where the left-to-right table has it at the
  // end.
  EXPECT_EQ(TextAt("/Canvas/PowerBallTipDialog/Panel/Layout1/Row3/Match").substr(0, 3), "=  ");
  EXPECT_EQ(TextAt("/Canvas/PowerBallTipDialog/Panel/Layout1/Row3/Reward").back(), '$') << "the flag after the amount";
  GameData::Instance().currentLanguage = Language::English;
  CloseTop();
}

TEST(CashPrizeTextTest, AmountsAboveTenThousandAndAMillionAreRoundedUp) {
  struct Case {
    double amount;
    const char* text;
  };
  // Thousands and millions round up to a whole unit: 12345 is 12.345 thousand and reads 13K, and
  // 12001 also becomes 13K, while an exact 15000 stays 15K. 9999 is left as it is, 0.5 keeps its
  // fraction and a negative amount reads 0.
  for (const Case& c : {Case{12345, "13K"}, Case{1234567, "2M"}, Case{9999, "9999"}, Case{15000, "15K"},
                        Case{12001, "13K"}, Case{0.5, "0.5"}, Case{1000000, "1M"}, Case{-3, "0"}}) {
    EXPECT_EQ(CashPrizeText::Amount(c.amount), c.text) << c.amount;
  }
  EXPECT_EQ(CashPrizeText::WithFlag("R$", 20000, false), "R$20K");
  EXPECT_EQ(CashPrizeText::WithFlag("R$", 20000, true), "20KR$");
}

TEST_F(PowerBallScreens, TheDrawResetsTheLotteryAndPaysAtTheAnimationsEnd) {
  struct Case {
    const char* name;
    int count;
    CashSdk sdk;
    // What the case adds to the stock, not the totals after it.
    int bombs, beams;
    std::vector<std::string> dialogs;  ///< what comes on top, in order
  };
  const Case cases[] = {
      {"no match", 0, CashSdk::On, 0, 0, {"PickNumTipDialog"}},
      {"one match", 1, CashSdk::On, 1, 0, {"PackGetDialog"}},
      {"cash paid", 3, CashSdk::On, 0, 0, {"WagmoorRewardAniDialog"}},
      {"cash refused", 2, CashSdk::Failing, 1, 1, {"RewardDialog", "RewardDialog", "PackGetDialog"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    standIn->script.cashSdk = c.sdk;
    // Taken anew in each round, because the stock carries over: the bomb won with one match is
    // still there when the next cases start.
    const int bombs = Stock(PrefsKeyDef::BOMB_COUNT), beams = Stock(PrefsKeyDef::BEAM_COUNT);
    prefs.SetBool(PrefsKeyDef::POWER_BALL_NEED_REWARD, true);
    // No match for sure: fewer than six numbers.
    PowerBallDrawDialog* draw = c.count ? OpenDraw(c.count) : OpenDraw(0, {2, 4, 6, 8, 10});
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->winningBalls.size(), 6u);
    EXPECT_EQ(draw->userSameBallIndex.size(), static_cast<std::size_t>(c.count));
    EXPECT_EQ(draw->winningSameBallIndex.size(), static_cast<std::size_t>(c.count));
    EXPECT_TRUE(lottery.userChooseBall.empty()) << "reset before the animation plays";
    // Set to true above and read with a default of true, so this passes only if opening the draw
    // has stored false.
    EXPECT_FALSE(prefs.GetBool(PrefsKeyDef::POWER_BALL_NEED_REWARD, true));
    EXPECT_FALSE(Active("/Canvas/PowerBallDrawDialog/Panel/Exit"));
    for (const auto& ball : draw->balls)
      for (int won : draw->winningBalls) EXPECT_NE(ball->num, won) << "the machine holds no winning number";
    EXPECT_FALSE(draw->PrizeSettled());

    Seconds(4);
    FireEnd(draw);
    EXPECT_TRUE(draw->PrizeSettled());
    EXPECT_TRUE(Active("/Canvas/PowerBallDrawDialog/Panel/JackpotTip"));
    // Each dialog must be closed before the next is awaited. That is how the refused cash case
    // tells its two RewardDialogs apart.
    for (const std::string& dialog : c.dialogs) {
      ASSERT_TRUE(UntilOnTop(dialog)) << dialog;
      if (dialog == "WagmoorRewardAniDialog") {
        EXPECT_EQ(Top<WagmoorRewardAniDialog>()->RewardText, "100");
      }
      CloseTop();
    }
    EXPECT_EQ(Current(root), "PowerBallDrawDialog");
    EXPECT_FALSE(lottery.GetPendingPrize()) << "handed over";
    EXPECT_TRUE(Active("/Canvas/PowerBallDrawDialog/Panel/Exit"));
    EXPECT_EQ(Stock(PrefsKeyDef::BOMB_COUNT) - bombs, c.bombs);
    EXPECT_EQ(Stock(PrefsKeyDef::BEAM_COUNT) - beams, c.beams);
    ASSERT_TRUE(TapIn("PowerBallDrawDialog", "Panel/Exit"));
    Idle(root);
    EXPECT_EQ(Current(root), "Map");
    // Counted again after leaving, because closing the screen can pay a prize too, and here it was
    // already paid.
    EXPECT_EQ(Stock(PrefsKeyDef::BOMB_COUNT) - bombs, c.bombs) << "paid once";
  }
}

TEST_F(PowerBallScreens, APrizeIsPaidWhenTheEndEventNeverComesOrTheScreenGoesFirst) {
  // The end event never comes: the prize follows the fallback time.
  int bombs = Stock(PrefsKeyDef::BOMB_COUNT);
  PowerBallDrawDialog* draw = OpenDraw(1);
  draw->numAnimation = {};  // the animation never plays
  // Half a second beyond the fallback time, so the timer has surely run out without any event.
  Seconds(PowerBallDrawDialog::kDrawEndFallbackSeconds + 0.5);
  EXPECT_TRUE(draw->PrizeSettled());
  EXPECT_EQ(Stock(PrefsKeyDef::BOMB_COUNT), bombs + 1);
  ASSERT_TRUE(UntilOnTop("PackGetDialog"));
  CloseTop();
  // The first close takes away the prize's dialog, this one the draw screen itself.
  CloseTop();

  // The screen closed early: paid as it goes, and never again.
  bombs = Stock(PrefsKeyDef::BOMB_COUNT);
  draw = OpenDraw(1);
  // Dismissed before any end event or fallback, so the only thing left to pay the bomb is the
  // closing itself.
  draw->Dismiss();
  Idle(root);
  EXPECT_EQ(Current(root), "Map");
  EXPECT_EQ(Stock(PrefsKeyDef::BOMB_COUNT), bombs + 1);
  EXPECT_FALSE(lottery.GetPendingPrize());

  // A game closed during the draw: the stored draw is shown again at the next opening and paid.
  lottery.userChooseBall = {2, 4, 6, 8, 10, 12};
  lottery.lastAndCurrentIssue = {0, 1};
  lottery.issuePowerBalls[0] = PowerBallData{};
  GameConfig::debug_version = true;
  lottery.testBallNum = 1;
  // Draws directly through the controller without a dialog, which leaves a drawn but unpaid prize
  // behind.
  const PowerBallData drawn = lottery.GetWinningNum();
  GameConfig::debug_version = false;
  lottery.ResetData();
  // Clears what the controller holds in memory; LoadData then brings back the saved state, as a
  // restart of the game would.
  lottery.ResetForTest();
  lottery.LoadData();
  bombs = Stock(PrefsKeyDef::BOMB_COUNT);
  draw = PowerBallDrawDialog::Show();
  Idle(root);
  EXPECT_EQ(PowerBallController::BallListToStr(draw->winningBalls), drawn.balls) << "no draw anew";
  EXPECT_THAT(draw->userBalls, ElementsAre(2, 4, 6, 8, 10, 12));
  EXPECT_EQ(draw->userSameBallIndex.size(), 1u);
  FireEnd(draw);
  EXPECT_EQ(Stock(PrefsKeyDef::BOMB_COUNT), bombs + 1);
}

TEST_F(PowerBallScreens, ACashAnswerThatDoesNotComeGivesTheBombAndBeamOnce) {
  standIn->script.cashSdk = CashSdk::Late;
  // The answer comes five seconds after the draw has stopped waiting, so the fallback prize is
  // paid first.
  standIn->script.lateSeconds = PowerBallDrawDialog::kCashWaitSeconds + 5;
  const int bombs = Stock(PrefsKeyDef::BOMB_COUNT), beams = Stock(PrefsKeyDef::BEAM_COUNT);
  PowerBallDrawDialog* draw = OpenDraw(2);
  ASSERT_NE(draw, nullptr);
  Seconds(4);
  FireEnd(draw);
  // One second short of the limit. The default four seconds of the first UntilOnTop below cover
  // the rest.
  Seconds(PowerBallDrawDialog::kCashWaitSeconds - 1);
  EXPECT_EQ(Current(root), "PowerBallDrawDialog") << "it waits for the answer";
  EXPECT_FALSE(Active("/Canvas/PowerBallDrawDialog/Panel/Exit"));
  for (const char* dialog : {"RewardDialog", "RewardDialog", "PackGetDialog"}) {
    ASSERT_TRUE(UntilOnTop(dialog)) << dialog;
    CloseTop();
  }
  EXPECT_EQ(Current(root), "PowerBallDrawDialog");
  EXPECT_TRUE(Active("/Canvas/PowerBallDrawDialog/Panel/Exit")) << "the player can leave";
  EXPECT_FALSE(lottery.GetPendingPrize());
  EXPECT_EQ(Stock(PrefsKeyDef::BOMB_COUNT) - bombs, 1);
  EXPECT_EQ(Stock(PrefsKeyDef::BEAM_COUNT) - beams, 1);
  // With the time already waited this passes the late answer's moment, at the limit plus five
  // seconds.
  Seconds(6);  // the late answer
  EXPECT_EQ(Stock(PrefsKeyDef::BOMB_COUNT) - bombs, 1) << "paid once";
  EXPECT_EQ(Stock(PrefsKeyDef::BEAM_COUNT) - beams, 1);
}

TEST_F(PowerBallScreens, ThePanelTurnsToTheDrawAtMidnightAndItsButtonOpensByState) {
  engine::GameObject* made =
      engine::TemplateLoader::Instantiate(world, PowerBallPanel::kTemplate, world.Find("/Canvas"));
  auto* panel = made->GetComponent<PowerBallPanel>();
  ASSERT_NE(panel, nullptr);
  // Three seconds before midnight, in milliseconds. CheckRemainTime follows so that the panel
  // starts its countdown from the moved clock.
  clock->SetUtcMillis((kDayStart + kDaySeconds - 3) * 1000);
  activity.CheckRemainTime();
  panel->ShowPanel(PowerBallController::kWaitLevels);
  EXPECT_TRUE(panel->items[1]->activeSelf());
  EXPECT_EQ(panel->CountDownTimer->text(), " <color=#fe7918>00:00:03</color> ");
  for (int s = 0; s < 2; ++s) {
    clock->Advance(1000);
    // The clock and the frames are moved separately; slightly more than a second of frames makes
    // sure that the panel's one-second tick falls in each round.
    Seconds(1.02);
  }
  EXPECT_EQ(panel->CountDownTimer->text(), " <color=#fe7918>00:00:01</color> ");
  EXPECT_EQ(panel->shownState, PowerBallController::kWaitLevels);
  clock->Advance(1000);
  Seconds(1.02);
  EXPECT_EQ(panel->shownState, PowerBallController::kDrawWaiting);
  EXPECT_TRUE(panel->items[3]->activeSelf());
  EXPECT_EQ(panel->DrawTip1->text(), Text("LuckyBall_UI_Results"));
  // 86399, not 86400: one second is already off the new day's count.
  EXPECT_EQ(panel->remainTime, kDaySeconds - 1) << "the new day counts down";

  // The button by state: the first look opens the information, the draw needs the cash SDK ready.
  ASSERT_TRUE(PowerBallPanel::ShowDialog());
  ASSERT_TRUE(UntilOnTop("PowerBallDialog"));
  EXPECT_FALSE(prefs.GetBool(PrefsKeyDef::BUBBLE_EVENT_SHOW_POWERBALL, true));
  CloseTop();
  // With the SDK off, the same button brings up a RewardDialog instead of the draw.
  standIn->script.cashSdk = CashSdk::Off;
  ASSERT_TRUE(PowerBallPanel::ShowDialog());
  ASSERT_TRUE(UntilOnTop("RewardDialog"));
  CloseTop();
  // With no draw waiting and a pick to spend, the button leads to the chooser.
  prefs.SetBool(PrefsKeyDef::POWER_BALL_NEED_REWARD, false);
  lottery.SetUserChooseCount(1);
  ASSERT_TRUE(PowerBallPanel::ShowDialog());
  ASSERT_TRUE(UntilOnTop("PowerBallChooseDialog"));
  CloseTop();
}

}  // namespace
}  // namespace bubble::test
