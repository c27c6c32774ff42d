// Aiming and shooting driven by injected pointer events, as a finger or the mouse gives them.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "board/BubbleMovement.h"
#include "core/common/TimeHelper.h"
#include "engine/Clock.h"
#include "engine/Graphic.h"
#include "engine/ManualClock.h"
#include "engine/SpriteRenderer.h"
#include "launcher/BeamTipController.h"
#include "launcher/TipLineColor.h"
#include "tests/fixtures/LauncherFixture.h"

namespace bubble::test {
namespace {

using ::testing::ElementsAre;

// Injects pointer events over a laid-out level and checks what the launcher shows and spends. A
// press or drag above the bow shows the dots, and a release there shoots once and takes one from
// bubbleCount, so the tests mostly watch ShownDots and bubbleCount together. Touches are refused
// while a refill runs, which is why a test that shoots again first waits with StepUntilAiming. The
// fixture also installs a manual clock, which a test moves forward to make an aim long.
constexpr float kRadians = 3.14159265358979f / 180.f;

class EmitterAimTest : public LauncherFixture {
 protected:
  EmitterAimTest() {
    // The raw pointer is taken before the move, since Install receives the ownership; clock is
    // only borrowed and must not be used once another clock is installed.
    auto owned = std::make_unique<engine::ManualClock>(1710072000000);
    clock = owned.get();
    engine::Clock::Install(std::move(owned));
  }
  // Uninstalls the manual clock, so that no later test runs on it.
  ~EmitterAimTest() override { engine::Clock::Install(nullptr); }

  // Two rows of two colours: a straight shot never clears the level.
  void StartLevel(int moves = 12) { Start(moves, {std::vector<int>(11, 1), std::vector<int>(11, 2)}); }
  // A point up and to the left of the bow.
  engine::Vec2 Above() { return FromBow({-1.f, 4.f}); }
  engine::Vec2 Screen(engine::Vec2 world) { return LauncherFixture::Screen(world); }

  engine::ManualClock* clock = nullptr;
};

TEST_F(EmitterAimTest, ADragDrawsTheDottedLineAndTheReleaseShootsAlongIt) {
  StartLevel();
  Bubble* head = launcher().firstBubble();
  // Straight at the bubbles, no wall between: the flight keeps the first direction.
  const engine::Vec2 aim{-0.5f, 4.f};
  Press(Above());
  MoveTo(FromBow(aim));
  EXPECT_GT(ShownDots(), 5);
  EXPECT_TRUE(launcher().tipLine->activeSelf());
  EXPECT_EQ(BigState(), "Big_aim");
  EXPECT_EQ(launcher().bubbleCount(), 12) << "holding the aim shoots nothing";

  // Predicted before the release, while the bubble still waits on the bow.
  const std::vector<engine::Vec2> path =
      head->gameObject()->GetComponent<BubbleMovement>()->PredictPath(aim * Emitter::kShotSpeed);
  // The release takes this bubble off the launcher. The handle follows it and, unlike the raw
  // pointer, can be tested for a bubble that no longer exists.
  engine::Handle<Bubble> shot(head);
  Release(FromBow(aim));
  EXPECT_EQ(launcher().bubbleCount(), 11);
  EXPECT_EQ(launcher().currentLevelShootCount, 1);
  EXPECT_EQ(reports.shots, 1);
  ASSERT_TRUE(shot && shot->gameObject()->GetComponent<BubbleMovement>()->moveParam());
  const engine::Vec2 dir = shot->gameObject()->GetComponent<BubbleMovement>()->moveParam()->moveDir.Normalized();
  // Only directions are compared, so both sides are brought to length 1; path[1] - path[0] is the
  // first segment, before any bounce.
  const engine::Vec2 expected = (path[1] - path[0]).Normalized();
  EXPECT_NEAR(dir.x, expected.x, 1e-4f);
  EXPECT_NEAR(dir.y, expected.y, 1e-4f);
  EXPECT_EQ(ShownDots(), 0) << "the line goes with the shot";
  EXPECT_EQ(BigState(), "Big_shooting");
  EXPECT_THAT(reports.StatisticsOf("bubble_game_begin"), ElementsAre("||" + std::to_string(kLevel + 1)));
  EXPECT_TRUE(Prefs::Instance().GetBool(PrefsKeyDef::LEVEL_FIRSTSHOOTFLAG, false));
}

TEST_F(EmitterAimTest, TheAimLimitIsStrictAndAlikeOnBothSides) {
  const float limit = launcher().angle;
  struct Case {
    float degreesFromUp;
    bool accepted;
  };
  for (const Case& c : std::vector<Case>{{0.f, true}, {limit - 1.f, true}, {limit, false}, {-limit + 1.f, true},
                                         {-limit, false}, {180.f, false}}) {
    // Degrees are measured from straight up and grow to the left: 0 gives (0, 1), 90 would give
    // (-1, 0) and 180 gives (0, -1), straight down.
    const engine::Vec2 dir{-std::sin(c.degreesFromUp * kRadians), std::cos(c.degreesFromUp * kRadians)};
    EXPECT_EQ(launcher().CheckAngleThreshold(dir), c.accepted) << c.degreesFromUp;
  }
  EXPECT_FALSE(launcher().CheckAngleThreshold({0.f, 0.f})) << "no direction is no aim";
}

TEST_F(EmitterAimTest, AReleaseBelowTheLimitHidesTheLineAndShootsNothing) {
  StartLevel();
  Press(Above());
  // Proves that the line was shown first, so the zero after the move means it was hidden.
  EXPECT_GT(ShownDots(), 0);
  // Nearly sideways: beyond the limit.
  MoveTo(FromBow({4.f, 0.2f}));
  EXPECT_EQ(ShownDots(), 0);
  EXPECT_EQ(BigState(), "Big_cancel");
  Release(FromBow({4.f, 0.2f}));
  EXPECT_EQ(launcher().bubbleCount(), 12);
  EXPECT_NE(launcher().firstBubble(), nullptr);
}

TEST_F(EmitterAimTest, ReleasingOverAButtonOrWithASecondFingerShootsNothing) {
  StartLevel();
  // This is already a screen point, so it goes to Input directly; Press, MoveTo and Release take
  // world points.
  const engine::Vec2 button = engine::EventSystem::ScreenPointOf(*view->gameObject()->Find("Skills/Pinwheel/PinwheelBtn"));
  Press(Above());
  engine::Input::InjectPointerMove(button);
  // Injected events take effect when frames run, so the checks must come after a step.
  StepFrames(2);
  EXPECT_EQ(ShownDots(), 0) << "a drag onto the interface drops the aim";
  engine::Input::InjectPointerUp(button);
  StepFrames(2);
  EXPECT_EQ(launcher().bubbleCount(), 12);

  Press(Above());
  // The last argument is the pointer's id: 1 is a second finger beside the one that Press put
  // down, and the same id must be used to lift it.
  engine::Input::InjectPointerDown(Screen(FromBow({1.f, 5.f})), 1);
  StepFrames(2);
  EXPECT_EQ(ShownDots(), 0) << "a second finger drops the aim";
  Release(Above());
  EXPECT_EQ(launcher().bubbleCount(), 12) << "lifting a finger while another holds shoots nothing";

  // By now this is the only finger left on the screen, yet the aim was dropped when it joined, so
  // lifting it must not shoot.
  engine::Input::InjectPointerUp(Screen(FromBow({1.f, 5.f})), 1);
  StepFrames(2);
  EXPECT_EQ(launcher().bubbleCount(), 12) << "nor does lifting the last finger of the two";

  // A press that began on a button, dragged onto the board and let go there.
  engine::Input::InjectPointerDown(button);
  StepFrames(2);
  MoveTo(Above());
  EXPECT_EQ(ShownDots(), 0) << "a press on the interface never aims";
  Release(Above());
  EXPECT_EQ(launcher().bubbleCount(), 12);

  // A touch the system takes away ends the aim without a shot.
  Press(Above());
  EXPECT_GT(ShownDots(), 0);
  // A cancel is no release: the line must go, but the count must stay at 12.
  engine::Input::InjectPointerCancel();
  StepFrames(2);
  EXPECT_EQ(ShownDots(), 0);
  EXPECT_EQ(launcher().bubbleCount(), 12);
}

TEST_F(EmitterAimTest, TouchesAreRefusedWhileARefillRuns) {
  StartLevel();
  ASSERT_TRUE(ShootAt({0.f, 1.f}));
  // Wait for the round's refill, then tap while its supply runs.
  for (int i = 0; i < 600 && !launcher().isPlayLauncherAnim; ++i) StepFrames(1);
  // The loop gives up after 600 frames; without this check the tap could miss the refill and prove
  // nothing.
  ASSERT_TRUE(launcher().isPlayLauncherAnim);
  engine::Input::InjectPointerDown(Screen(Above()));
  engine::Input::InjectPointerUp(Screen(Above()));
  StepFrames(1);
  EXPECT_EQ(launcher().bubbleCount(), 11);
  EXPECT_EQ(ShownDots(), 0);
  ASSERT_TRUE(StepUntilAiming());
  Press(Above());
  Release(Above());
  // 12 moves less the first shot and this one. Had the refused tap been kept and played after the
  // refill, the count would be 9.
  EXPECT_EQ(launcher().bubbleCount(), 10) << "once ready, a tap above the launcher shoots";
}

TEST_F(EmitterAimTest, AQuickTapAimsWhereItLifted) {
  StartLevel();
  // Down and up between two frames: only the end shows.
  engine::Input::InjectPointerDown(Screen(FromBow({3.f, 3.f})));
  engine::Input::InjectPointerUp(Screen(FromBow({-1.f, 4.f})));
  StepFrames(2);
  // Exactly one move is spent, although no frame ever saw the pointer held down.
  EXPECT_EQ(launcher().bubbleCount(), 11);
}

TEST_F(EmitterAimTest, TheDotsFollowThePathAndNeverRunPastTheLine) {
  StartLevel();
  const std::size_t dots = launcher().tipLinePoints.size();
  // ShowPointInTipLine is called without a press here, so the test turns the line on itself.
  launcher().tipLine->SetActive(true);
  // A path with a segment of no length and one far longer than the dots can cover.
  const engine::Vec2 a{0.f, -7.f};
  // The first segment has length 0 and so no direction, and the second is 87 units long, so the
  // dots run out before the path does.
  launcher().ShowPointInTipLine(launcher().tipLinePoints, {a, a, {0.f, 80.f}}, true);
  EXPECT_EQ(ShownDots(), static_cast<int>(dots));
  // The empty segment uses up no distance: the second dot lies one gap above the start at y = -7.
  EXPECT_FLOAT_EQ(launcher().tipLinePoints[1]->gameObject()->position().y, -7.f + launcher().gap);

  // The last segment gets one dot just past its end while its x lies within the walls.
  launcher().ShowPointInTipLine(launcher().tipLinePoints, {a, {0.f, -6.f}}, true);
  // All three paths from here on are one unit long, so their counts can differ only by the extra
  // dot at the end: x = 0 and x = 4.9 get it, x = 5 does not.
  const int within = ShownDots();
  launcher().ShowPointInTipLine(launcher().tipLinePoints, {{4.9f, -7.f}, {4.9f, -6.f}}, true);
  EXPECT_EQ(ShownDots(), within);
  launcher().ShowPointInTipLine(launcher().tipLinePoints, {{5.f, -7.f}, {5.f, -6.f}}, true);
  EXPECT_EQ(ShownDots(), within - 1);
}

TEST_F(EmitterAimTest, ALongAimDroppedEndsTiredAndAShotAfterItKeepsTheTiredFlag) {
  StartLevel();
  Press(Above());
  // The length of an aim is read from the clock, so moving it between the press and the drop makes
  // a long aim without running frames.
  clock->Advance(5000);
  MoveTo(FromBow({4.f, 0.2f}));  // dropped: beyond the limit
  EXPECT_EQ(BigState(), "Big_cancel");
  EXPECT_TRUE(launcher().playTired);
  // The cancel animation has to play out first; the tired one follows because playTired is set.
  StepFrames(30);
  EXPECT_EQ(BigState(), "Big_tired");
  Release(FromBow({4.f, 0.2f}));

  Press(Above());
  Release(Above());
  EXPECT_FALSE(launcher().playTired) << "a quick aim is not tiring";
  ASSERT_TRUE(StepUntilAiming());
  Press(Above());
  clock->Advance(5000);
  Release(Above());
  EXPECT_TRUE(launcher().playTired);
  // The flag set by the long aim outlives its shot: even when asked for the happy animation, the
  // launcher shows the tired one.
  launcher().PlayBigHappy(false);
  EXPECT_EQ(BigState(), "Big_tired");
}

TEST_F(EmitterAimTest, APlainLineShowsNoRingsAndAPowerLineRingsInItsColour) {
  StartLevel();
  const BubbleModel::Color colour = launcher().firstBubble()->bubbleModel().colors.front();
  // dotVisible, lineSprite and lineColor are static, one setting shared by all dots, so
  // SetLineColor changes the whole line at once.
  EXPECT_FALSE(TipLinePoint::dotVisible);
  EXPECT_EQ(TipLinePoint::lineSprite, TipLineColor::Instance().GetNormalBubbleImage(colour));
  launcher().SetLineColor(SuperPower::Lightning);
  EXPECT_TRUE(TipLinePoint::dotVisible);
  EXPECT_EQ(TipLinePoint::lineColor, (engine::Color{0.f, 234.f / 255, 1.f, 1.f}));
  EXPECT_EQ(TipLinePoint::lineSprite, TipLineColor::Instance().GetSkillBubbleImage());
}

TEST_F(EmitterAimTest, ABombPreviewsItsAreaAndABeamItsLine) {
  StartLevel();
  launcher().SetBombCount(1);
  // One bomb is in stock, so the click loads it onto the bow; with no stock and no full bar it
  // would ask for a purchase instead.
  launcher().OnClickBomb();
  ASSERT_TRUE(StepUntilIdle());
  ASSERT_EQ(launcher().firstBubble()->superPower(), SuperPower::Bomb);
  Press(FromBow({0.f, 5.f}));
  engine::SpriteRenderer* area = launcher().bombRange.get();
  EXPECT_TRUE(area->gameObject()->activeSelf());
  EXPECT_EQ(area->sprite(), launcher().rangeSprites[0]);
  // The expected marks are worked out from where the area is drawn: its position gives the cell,
  // and the cell gives the bubbles the bomb would take.
  const Vector2Int cell = view->LocateBubble(area->gameObject()->position());
  int expected = 0;
  // The list can hold empty entries, which get no mark and must not be counted.
  for (const auto& b : view->FindNewestBubbleToBomb(cell.x, cell.y, 0)) expected += b ? 1 : 0;
  // With no bubble in the area, the comparison below would pass on 0 marks and show nothing.
  EXPECT_GT(expected, 0);
  EXPECT_EQ(BeamTipController::Instance()->shownCount(), expected);
  Release(FromBow({0.f, 5.f}));
  EXPECT_FALSE(area->gameObject()->activeSelf());
  EXPECT_EQ(BeamTipController::Instance()->shownCount(), 0);
  EXPECT_EQ(launcher().bombUseCount, 1);
  EXPECT_EQ(launcher().bubbleCount(), 11) << "a booster shot spends a move too";

  ASSERT_TRUE(StepUntilAiming());
  launcher().SetBeamCount(1);
  launcher().OnClickBeam();
  ASSERT_TRUE(StepUntilIdle());
  Press(FromBow({0.f, 5.f}));
  EXPECT_FALSE(area->gameObject()->activeSelf()) << "a beam has no area";
  // The press lies straight above the bow, so {0, 1} is the same direction as the aim and GetHits
  // gives the bubbles to be marked.
  EXPECT_EQ(BeamTipController::Instance()->shownCount(),
            static_cast<int>(launcher().firstBubble()->GetHits({0.f, 1.f}).size()));
  Release(FromBow({0.f, 5.f}));
}

}  // namespace
}  // namespace bubble::test
