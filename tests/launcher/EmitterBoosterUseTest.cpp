// Boosters and the role skill on the launcher: loading a prop after its fly-in, taking it back,
// exchanging it, the stock kept right throughout, the brush and its refusals, and the charge.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/prefs/PrefsKeyDef.h"
#include "launcher/BuyNormalBubbleTip.h"
#include "tests/fixtures/LauncherFixture.h"

namespace bubble::test {
namespace {

using ::testing::ElementsAre;

// Presses the launcher's booster buttons, brush and role skill on a real board, then reads back
// stock, bow, moves and reports. StartLevel and StartWithRole put up a level ready to aim. A press
// works in two stages: the stock changes inside the call, while the bow changes after the fly-in,
// so a check before StepUntilIdle and one after it test different things. A remade launcher picks
// up its role from the hook, so StartWithRole sets the hook before RemakeBoard.
class EmitterBoosterUseTest : public LauncherFixture {
 protected:
  EmitterBoosterUseTest() {
    // The key is copied into a string because the view handed to the hook need not outlive the
    // call.
    hooks().showBrushTip = [this](std::string_view key) { brushTips.emplace_back(key); };
  }
  // A level of its own id each time (level assets are cached by id).
  void StartBoard(int moves, const std::vector<std::vector<int>>& rows) {
    // The file must be written before Play asks for it. nextLevel moves on only in the Play call,
    // so both lines use the same id.
    assets.WriteLevel(nextLevel, moves, rows);
    Play(0, nextLevel++);
    // ASSERT_TRUE returns from this helper alone: a level that never gets ready fails the test,
    // but the calling test still goes on.
    ASSERT_TRUE(StepUntilAiming());
  }
  // Two rows of two colours: a straight shot never clears the level.
  void StartLevel(int moves = 20) { StartBoard(moves, {std::vector<int>(11, 1), std::vector<int>(11, 2)}); }
  void StartWithRole(EmitterRole role, int moves = 20) {
    Prefs::Instance().SetBool(PrefsKeyDef::EMITTER_ROLE_FIRST_CHARGE, true);  // no hint mask in the way
    hooks().currentRole = [role] { return role; };
    RemakeBoard(false);
    StartLevel(moves);
  }
  // Gives the whole bar's worth in one call, so an empty bar becomes one ready skill, seen as
  // roleSkillCount 1.
  void FillRoleBar() { launcher().UpdateRoleSkillEnergy(GameView::EnergyRoleSkill_TotalCount, false, false); }
  // An empty bow reads as None, so a wrong state fails a comparison instead of dereferencing null.
  SuperPower Bow() { return launcher().firstBubble() ? launcher().firstBubble()->superPower() : SuperPower::None; }
  // The order is bomb, beam, pinwheel, brush: {1, 1, 0, 0} means one bomb and one beam.
  std::vector<int> Stock() {
    return {launcher().BombCount(), launcher().BeamCount(), launcher().PinwheelCount(), launcher().BrushCount()};
  }
  // Counts bubbles whose colour list is exactly this one colour. Empty cells and bubbles of
  // several colours are left out.
  int CountOf(BubbleModel::Color color) {
    int n = 0;
    for (int row = 0; row < view->rowCount(); ++row)
      for (int col = 0; col < view->colCount(); ++col)
        if (Bubble* b = view->GetBubbleAtCell(row, col); b && b->bubbleModel().colors == std::vector{color}) ++n;
    return n;
  }

  std::vector<std::string> brushTips;
  int nextLevel = kLevel + 100;
};

TEST_F(EmitterBoosterUseTest, ABoosterFliesInThenTheSamePressTakesItBackWithoutSpendingAMove) {
  StartLevel();
  launcher().SetBombCount(2);
  // The handle is compared again after the take-back, to show that the displaced bubble returns as
  // the same object and not as a new one.
  engine::Handle<Bubble> before(launcher().firstBubble());
  launcher().OnClickBomb();
  EXPECT_TRUE(launcher().isPlayAnim);
  EXPECT_TRUE(launcher().bombMoveAnim->activeSelf()) << "the fly-in shows at once";
  EXPECT_EQ(launcher().firstBubble(), before.get()) << "the bomb arrives after animTime";
  EXPECT_EQ(launcher().BombCount(), 1);
  // While it loads, nothing else is taken and nothing is swapped.
  launcher().SetBeamCount(1);
  // The beam has stock here, so only the running fly-in can be the reason it is refused.
  launcher().OnClickBeam();
  launcher().SwapBubble();
  EXPECT_EQ(launcher().BeamCount(), 1);
  EXPECT_FALSE(launcher().isSwapping);
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_EQ(Bow(), SuperPower::Bomb);
  EXPECT_EQ(launcher().firstBubble()->gameObject()->name(), "BombBubble");
  EXPECT_FALSE(launcher().bombMoveAnim->activeSelf());
  EXPECT_FALSE(before->gameObject()->activeSelf()) << "the queue stepped back, hidden";

  launcher().OnClickBomb();
  EXPECT_EQ(launcher().BombCount(), 2) << "back to its first value";
  EXPECT_EQ(launcher().firstBubble(), before.get());
  ASSERT_TRUE(StepUntilAiming());
  EXPECT_TRUE(before->gameObject()->activeSelf());
  EXPECT_EQ(launcher().bubbleCount(), 20);
  EXPECT_EQ(launcher().loadedBubbleCount(), 2);
  // One sound for loading and one for taking back. The beam press refused during the fly-in adds
  // none.
  EXPECT_EQ(Plays("item"), 2);
}

TEST_F(EmitterBoosterUseTest, AnotherBoosterExchangesTheStockedPropOnTheBowAndReturnsItToItsStock) {
  StartLevel();
  launcher().SetBombCount(1);
  launcher().SetBeamCount(2);
  launcher().OnClickBomb();
  ASSERT_TRUE(StepUntilIdle());
  Bubble* prop = launcher().firstBubble();
  launcher().OnClickBeam();
  EXPECT_EQ(launcher().BeamCount(), 1);
  EXPECT_EQ(launcher().BombCount(), 1) << "the bomb is back in stock";
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_EQ(launcher().firstBubble(), prop) << "the same bubble changes its power";
  EXPECT_EQ(Bow(), SuperPower::Beam);
  // The pinwheel stock is 0, so the press must end in the dialog before the loaded beam is touched
  // or returned.
  launcher().OnClickPinwheel();
  ASSERT_THAT(Layers(), ElementsAre("BubbleBuyDialog")) << "no pinwheel: a purchase request";
  EXPECT_EQ(Bow(), SuperPower::Beam) << "the bow stays as it was";
  EXPECT_EQ(launcher().BeamCount(), 1);

  ASSERT_TRUE(ShootAt({0.f, 1.f}));
  EXPECT_EQ(launcher().beamUseCount, 1);
  EXPECT_EQ(launcher().bubbleCount(), 19) << "only the fired prop spent a move";
  // Bombs went 1, 0 and back to 1 at the exchange. Beams went from 2 to 1 and stay there, because
  // a fired prop is not returned.
  EXPECT_THAT(Stock(), ElementsAre(1, 1, 0, 0));
}

// A stocked bomb takes the count from 2 to 1 at the press, and destroying the board must bring it
// back to 2. A bomb from the full bar leaves the count at 2, so giving one back would wrongly make
// 3.
TEST_F(EmitterBoosterUseTest, LeavingALevelGivesBackAStockedBoosterNotYetFired) {
  struct Case {
    const char* name;
    int framesAfterPress;  // 1: still flying in; 120: on the bow
    bool fromBar;
    int bombsAfter;
  };
  for (const Case& c : {Case{"flying in", 1, false, 2}, Case{"on the bow", 120, false, 2},
                        Case{"free from the bar", 120, true, 2}}) {
    SCOPED_TRACE(c.name);
    RemakeBoard(false);
    StartLevel();
    launcher().SetBombCount(2);
    if (c.fromBar) launcher().UpdateBombEnergy(GameView::EnergyBomb_TotalCount, false);
    launcher().OnClickBomb();
    // At 60 frames a second, 120 frames are 2 s, enough for the fly-in to end. One frame leaves
    // the bomb in the air.
    StepFrames(c.framesAfterPress);
    world.DestroyImmediate(view->gameObject());  // the level is left
    view = nullptr;
    // The launcher is gone, so the stored value is read. The default of -1 would show that no
    // count was ever written.
    EXPECT_EQ(Prefs::Instance().GetInt(PrefsKeyDef::BOMB_COUNT, -1), c.bombsAfter);
    // A new board takes the place of the destroyed one, so view is not null when the next round or
    // the fixture goes on.
    view = engine::TemplateLoader::Instantiate(world, BoardPreview::kBoardTemplate)->GetComponent<GameView>();
  }
}

TEST_F(EmitterBoosterUseTest, AFreePropOrTheRoleSkillLocksEveryButtonUntilItIsFired) {
  StartWithRole(EmitterRole::Hedgehog);
  launcher().SetBombCount(3);
  launcher().SetBeamCount(3);
  launcher().SetPinwheelCount(3);
  // A full beam bar makes the next beam press free: the three beams in stock stay untouched.
  launcher().UpdateBeamEnergy(GameView::EnergyBeam_TotalCount, false);
  launcher().OnClickBeam();
  ASSERT_TRUE(StepUntilIdle());
  ASSERT_EQ(Bow(), SuperPower::Beam);
  // With a charge ready, a refused role press can only come from the prop on the bow and not from
  // an empty bar.
  FillRoleBar();
  // The beam's own button is in the list too: unlike a stocked prop, a free one cannot be taken
  // back by a second press.
  for (auto press : {&Emitter::OnClickBomb, &Emitter::OnClickPinwheel, &Emitter::OnClickBeam, &Emitter::OnRoleSkillClick}) {
    (launcher().*press)();
    EXPECT_FALSE(launcher().isPlayAnim);
  }
  EXPECT_EQ(Bow(), SuperPower::Beam);
  EXPECT_THAT(Stock(), ElementsAre(3, 3, 3, 0)) << "the free beam was not put into stock";
  EXPECT_EQ(launcher().roleSkillCount, 1);
  EXPECT_EQ(Plays("item"), 1) << "refused presses play no sound";

  // A pierce from the role skill cannot be exchanged either: its charge would be lost.
  ASSERT_TRUE(ShootAt({0.f, 1.f}));
  ASSERT_TRUE(StepUntilAiming());
  // This spends the charge that was refused above, which shows that the refusal kept it.
  launcher().OnRoleSkillClick();
  ASSERT_TRUE(StepUntilIdle());
  ASSERT_EQ(Bow(), SuperPower::Pierce);
  launcher().OnClickBomb();
  EXPECT_EQ(Bow(), SuperPower::Pierce);
  EXPECT_EQ(launcher().BombCount(), 3);
}

TEST_F(EmitterBoosterUseTest, TheRoleSkillExchangesAStockedBoosterForTheRolesBubble) {
  struct Case {
    EmitterRole role;
    SuperPower power;
    const char* name;
  };
  for (const Case& c : {Case{EmitterRole::Hedgehog, SuperPower::Pierce, "PierceBubble"},
                        Case{EmitterRole::Dog, SuperPower::Kite, "KiteBubble"}}) {
    SCOPED_TRACE(c.name);
    StartWithRole(c.role);
    launcher().SetBombCount(1);
    launcher().OnClickBomb();
    ASSERT_TRUE(StepUntilIdle());
    FillRoleBar();
    // Two things happen in this call: the bomb returns to stock at once, and the role's fly-in
    // starts. The new power is on the bow only after the wait.
    launcher().OnRoleSkillClick();
    EXPECT_EQ(launcher().BombCount(), 1) << "the bomb is back in stock";
    EXPECT_TRUE(launcher().isPlayAnim);
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(Bow(), c.power);
    EXPECT_EQ(launcher().roleSkillBubbleCount, 0);
    // The role's prop may not be exchanged for another booster, so the flag must be down once it
    // is loaded.
    EXPECT_FALSE(launcher().canSwitchSpecial);

    // Without a prop on the bow the role's bubble is made, and its use recorded.
    ASSERT_TRUE(ShootAt({0.f, 1.f}));
    ASSERT_TRUE(StepUntilAiming());
    FillRoleBar();
    // Cleared so that the single report counted below belongs to this second use alone.
    reports.statistics.clear();
    launcher().OnRoleSkillClick();
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(launcher().firstBubble()->gameObject()->name(), c.name);
    EXPECT_EQ(reports.StatisticsOf("bubble_homeland_skills").size(), 1u);
  }
}

TEST_F(EmitterBoosterUseTest, TheBrushPaintsOneColourOnceAndRefusesWithItsTip) {
  StartLevel();
  launcher().OnClickBrush();
  ASSERT_THAT(Layers(), ElementsAre("BubbleBuyDialog"));
  EXPECT_EQ(hooks().pushedLayers.back().second.arg1, static_cast<int>(BubbleBuyType::Brush));
  // Paid: the brush is added and runs at once.
  launcher().SetSpecialBubbleCount(static_cast<int>(BubbleBuyType::Brush), 1, true);
  // One brush was added and spent within the same call, so the count is already back at 0.
  EXPECT_EQ(launcher().BrushCount(), 0);
  EXPECT_TRUE(launcher().isPlayAnim);
  ASSERT_EQ(CountOf(BubbleModel::Color::Blue), 11);
  // The paint is bracketed: nothing has changed after 140 frames (2.33 s), and it is done after
  // 160 (2.67 s).
  StepFrames(140);  // 2.3 s: not yet
  EXPECT_EQ(CountOf(BubbleModel::Color::Blue), 11);
  StepFrames(20);
  // Either colour may win. With 11 of each, blue ends at 0 or at 22, and the sum of 22 shows that
  // no bubble was lost.
  const int blueAfter = CountOf(BubbleModel::Color::Blue);
  EXPECT_TRUE(blueAfter == 0 || blueAfter == 22) << "one colour became the other: " << blueAfter;
  EXPECT_EQ(blueAfter + CountOf(BubbleModel::Color::Green), 22);
  EXPECT_TRUE(launcher().isPlayAnim) << "the effect lasts 4.5 s";
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_EQ(launcher().brushUseCount, 1);
  EXPECT_EQ(reports.StatisticsOf("bubble_prop_use").size(), 1u);

  // A brush in stock rules out the purchase dialog, so the refusal comes from the use already made
  // in this level.
  launcher().SetBrushCount(1);
  launcher().OnClickBrush();
  EXPECT_THAT(brushTips, ElementsAre("BubbleBuy_warning_Brush"));
  EXPECT_EQ(launcher().BrushCount(), 1);

  // A board of one colour: nothing to paint with.
  RemakeBoard(false);
  // The unused brush carries over to the new board, so this press is refused for the single colour
  // and not for want of stock.
  StartBoard(20, {std::vector<int>(11, 3)});
  launcher().OnClickBrush();
  EXPECT_THAT(brushTips, ElementsAre("BubbleBuy_warning_Brush", "BubbleBuy_untuse_Brush"));
  EXPECT_EQ(launcher().BrushCount(), 1) << "a refusal spends nothing";
  EXPECT_FALSE(launcher().isPlayAnim);
}

// Starts with 11 moves so that the charge leaves exactly ten and sets off the moves-left tip as
// well.
TEST_F(EmitterBoosterUseTest, AChargeSpendsTheBubbleAndAMoveForThreeOnTheRoleBar) {
  StartWithRole(EmitterRole::Dog, 11);
  // StartWithRole stored the first charge as done. It is set back, and the guide raised by hand,
  // so that the charge can be seen to change both.
  Prefs::Instance().SetBool(PrefsKeyDef::EMITTER_ROLE_FIRST_CHARGE, false);
  launcher().chargeGuide = true;
  std::vector<int> tips;
  hooks().showDropTip = [&](int type, int) { tips.push_back(type); };
  Bubble* bow = launcher().firstBubble();
  Bubble* second = launcher().secondBubble();
  engine::Handle<Bubble> spent(bow);
  // The tap on the loaded bubble: no aim, no shot.
  engine::Input::InjectPointerDown(Screen(launcher().BowPosition()));
  // A frame between press and release lets the launcher see them as two separate events.
  StepFrames(1);
  engine::Input::InjectPointerUp(Screen(launcher().BowPosition()));
  StepFrames(2);
  EXPECT_EQ(ShownDots(), 0);
  // The move is not spent at the tap: the count drops from 11 to 10 only when the charge ends,
  // about half a second later.
  EXPECT_EQ(launcher().bubbleCount(), 11);
  EXPECT_FALSE(bow->gameObject()->activeSelf()) << "hidden while charging";
  EXPECT_TRUE(launcher().isPlayAnim);
  EXPECT_TRUE(launcher().chargeAnimMove->activeSelf());
  StepFrames(32);
  EXPECT_TRUE(spent.expired());
  EXPECT_EQ(launcher().firstBubble(), second);
  EXPECT_EQ(launcher().bubbleCount(), 10);
  EXPECT_EQ(launcher().currentLevelShootCount, 1) << "counted as a shot";
  EXPECT_EQ(launcher().roleSkillBubbleCount, 3);
  EXPECT_THAT(tips, ElementsAre(Emitter::kMovesLeftTipType)) << "ten moves left";
  EXPECT_TRUE(Prefs::Instance().GetBool(PrefsKeyDef::EMITTER_ROLE_FIRST_CHARGE, false));
  EXPECT_FALSE(launcher().chargeGuide);
  EXPECT_FALSE(launcher().isPlayAnim);
  EXPECT_EQ(reports.StatisticsOf("bubble_homeland_skillscharge").size(), 1u);
}

TEST_F(EmitterBoosterUseTest, AChargeIsRefusedWithoutARoleAQueueOrRoomOnTheBar) {
  // Clicks and then waits 35 frames, long enough for a charge to finish. A refusal means that no
  // move was spent and no animation is running.
  auto refused = [this] {
    const int moves = launcher().bubbleCount();
    launcher().OnBubbleClick();
    StepFrames(35);
    return launcher().bubbleCount() == moves && !launcher().isPlayAnim;
  };
  StartLevel();
  EXPECT_TRUE(refused()) << "the Fox";
  StartWithRole(EmitterRole::Hedgehog, 1);
  EXPECT_TRUE(refused()) << "one bubble in the queue";
  StartWithRole(EmitterRole::Hedgehog);
  FillRoleBar();
  EXPECT_TRUE(refused()) << "a full role bar";
  // Empties the bar again, so that the prop on the bow is the only reason left to refuse.
  launcher().UpdateRoleSkillEnergy(0, true, false);
  launcher().SetBombCount(1);
  launcher().OnClickBomb();
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_TRUE(refused()) << "a prop on the bow";
  launcher().OnClickBomb();  // back into stock
  ASSERT_TRUE(StepUntilAiming());
  // The counter-check: with every obstacle gone the same helper must report a charge, so the
  // refusals above are not just a helper that always says yes.
  EXPECT_FALSE(refused()) << "and now it charges";
}

}  // namespace
}  // namespace bubble::test
