// Shot flight: the reflection, predicted paths with 0, 1 and many bounces, the thin probe, the
// border that wins over a bubble behind it, paths that meet nothing, the flight itself with its
// landing cell beside even and odd rows and at the top border, the lost shot, and the triggers.

#include <cmath>

#include "app/GameDataManager.h"
#include "board/Vector2Ex.h"
#include "engine/Rigidbody2D.h"
#include "engine/SortingGroup.h"
#include "engine/Tween.h"
#include "tests/fixtures/FlightFixture.h"
#include "tests/fixtures/LogCapture.h"

namespace bubble::test {
namespace {

constexpr float kShotRadius = 0.6484f * 0.694f;  // the bubble template's collider, scaled
constexpr float kNear = 1e-3f;

TEST(Vector2ExTest, FullyBounceAlwaysLeavesAlongTheNormalsSide) {
  struct Case {
    engine::Vec2 v, n, expected;
  };
  const Case cases[] = {
      {{3.f, 4.f}, {-1.f, 0.f}, {-3.f, 4.f}},   // into the right wall: turned back, same length
      {{3.f, 4.f}, {-5.f, 0.f}, {-3.f, 4.f}},   // the normal's length does not matter
      {{-3.f, 4.f}, {-1.f, 0.f}, {-9.f, 4.f}},  // already leaving: pushed further away, not reversed
      {{3.f, 4.f}, {0.f, 0.f}, {3.f, 4.f}},     // no normal: unchanged
  };
  for (const Case& c : cases) {
    const engine::Vec2 out = Vector2Ex::FullyBounce(c.v, c.n);
    EXPECT_NEAR(out.x, c.expected.x, kNear);
    EXPECT_NEAR(out.y, c.expected.y, kNear);
  }
}

class ShotFlightTest : public FlightFixture {};

TEST_F(ShotFlightTest, AStraightAimAtABubbleGivesTwoPointsEndingInContact) {
  Bubble* target = Place(4, 5, {Color::Red});
  const engine::Vec2 t = target->gameObject()->position();
  Bubble* shot = MakeShot({Color::Blue}, {t.x, kLauncher.y});
  const auto path = Movement(shot)->PredictPath({0.f, 1.f});
  ASSERT_EQ(path.size(), 2u);
  EXPECT_NEAR(path[1].x, t.x, kNear);
  EXPECT_NEAR(engine::Vec2::Distance(path[1], t), 2.f * kShotRadius, kNear);
}

TEST_F(ShotFlightTest, EachWallAddsOnePointUntilTheTopBorder) {
  // No bubbles: every path ends against the top border, one point per wall before it.
  Bubble* shot = MakeShot({Color::Blue});
  const auto straight = Movement(shot)->PredictPath({0.f, 1.f});
  ASSERT_EQ(straight.size(), 2u);
  EXPECT_NEAR(straight[1].y, kTop - kShotRadius, kNear);

  const auto once = Movement(shot)->PredictPath({1.f, 2.f});
  ASSERT_EQ(once.size(), 3u);
  EXPECT_NEAR(once[1].x, kWallX - kShotRadius, kNear);
  EXPECT_NEAR(once[2].y, kTop - kShotRadius, kNear);

  const auto many = Movement(shot)->PredictPath({1.f, 0.3f});
  ASSERT_GE(many.size(), 5u);
  for (std::size_t i = 1; i + 1 < many.size(); ++i)
    EXPECT_NEAR(std::fabs(many[i].x), kWallX - kShotRadius, kNear) << "wall point " << i;
  EXPECT_LT(many[1].x * many[2].x, 0.f) << "the walls alternate";
  EXPECT_NEAR(many.back().y, kTop - kShotRadius, kNear);
}

TEST_F(ShotFlightTest, AHorizontalAimStopsAtTheBounceCap) {
  Bubble* shot = MakeShot({Color::Blue});
  const auto path = Movement(shot)->PredictPath({1.f, 0.f});
  EXPECT_EQ(path.size(), static_cast<std::size_t>(BubbleMovement::kMaxBounces) + 1);
}

TEST_F(ShotFlightTest, ThinProbePassesAGrazedBubbleAndFindsTheOneBehind) {
  Bubble* behind = Place(3, 5, {Color::Red});  // 0.23 right of the grazed one's column
  Bubble* grazed = Place(6, 5, {Color::Green});
  const engine::Vec2 g = grazed->gameObject()->position();
  // 0.7 to the side: the full-size shot (reach 0.9) would touch it, the probe (reach 0.55) does not.
  Bubble* shot = MakeShot({Color::Blue}, {g.x + 0.7f, kLauncher.y});
  const auto path = Movement(shot)->PredictPath({0.f, 1.f});
  ASSERT_EQ(path.size(), 2u);
  EXPECT_GT(path[1].y, g.y + 1.f) << "flown past the grazed bubble";
  EXPECT_NEAR(engine::Vec2::Distance(path[1], behind->gameObject()->position()), 2.f * kShotRadius, kNear);
}

TEST_F(ShotFlightTest, AWallMetBeforeTheBubbleOnTheCentreLineWins) {
  // A shot climbing close to the right wall: its centre line reaches the last bubble of row 1,
  // but its edge meets the wall long before.
  Place(1, 10, {Color::Red});
  Bubble* shot = MakeShot({Color::Blue}, {4.9f, kLauncher.y});
  const auto path = Movement(shot)->PredictPath({0.01f, 1.f});
  ASSERT_GE(path.size(), 3u);
  EXPECT_NEAR(path[1].x, kWallX - kShotRadius, kNear);
  EXPECT_LT(path[1].y, 0.f);
}

TEST_F(ShotFlightTest, APathThatMeetsNothingEndsWhereItIsAndTheShotIsLost) {
  for (const char* name : {"LeftWall", "RightWall", "BottomCollectBorder"})
    world.Destroy(view->gameObject()->Find(name));
  StepFrames(1);
  Bubble* shot = MakeShot({Color::Blue});
  EXPECT_EQ(Movement(shot)->PredictPath({1.f, -1.f}).size(), 1u);

  engine::Handle<Bubble> handle(shot);
  Movement(shot)->ShootBubble({1.f, -1.f});
  EXPECT_EQ(FramesUntilStop(), 1);
  EXPECT_TRUE(Gone(handle));
  EXPECT_EQ(hitReports, std::vector<int>{0});
}

TEST_F(ShotFlightTest, AShotAimedDownIsLostThroughTheBottomBorder) {
  Bubble* shot = MakeShot({Color::Blue});
  const auto path = Movement(shot)->PredictPath({0.f, -1.f});
  ASSERT_EQ(path.size(), 2u);
  EXPECT_NEAR(path[1].y, -13.f + kShotRadius, kNear);

  world.Destroy(shot->gameObject());
  // The launcher's own head, loaded as a refill loads it.
  Emitter* launcher = view->emitter();
  const int moves = 10;
  launcher->SetBubbleCount(moves);
  launcher->PushUpBubble({Color::Blue}, false, false, SuperPower::None, Emitter::kSecondSlot);
  launcher->OnPushUpBubbleAnimEnd();
  StepFrames(1);
  engine::Handle<Bubble> handle(launcher->firstBubble());
  ASSERT_TRUE(handle);
  launcher->Shoot({0.f, -1.f});
  EXPECT_EQ(launcher->bubbleCount(), moves - 1);
  EXPECT_GT(FramesUntilStop(), 0);
  EXPECT_TRUE(Gone(handle));
  EXPECT_EQ(view->lastBusyRow(), -1) << "a lost shot takes no cell";
}

TEST_F(ShotFlightTest, FiringFliesAt30UnitsASecondAndLandsAtTheTopBorder) {
  Bubble* shot = MakeShot({Color::Blue}, {0.3f, kLauncher.y});
  Movement(shot)->ShootBubble({0.f, 1.f});
  EXPECT_EQ(Plays("shoot"), 1);
  ASSERT_NE(shot->gameObject()->GetComponent<engine::Rigidbody2D>(), nullptr);
  EXPECT_TRUE(shot->collider()->isTrigger()) << "a plain shot flies as a trigger";
  ASSERT_NE(Movement(shot)->trail(), nullptr);
  EXPECT_TRUE(Movement(shot)->trail()->Find("Blue")->activeSelf());
  EXPECT_FALSE(Movement(shot)->trail()->Find("Red")->activeSelf());

  const float distance = (kTop - kShotRadius) - kLauncher.y;
  const int flightFrames = static_cast<int>(std::ceil(distance / BubbleMovement::SHOOTING_VELOCITY * 60.0));
  StepFrames(flightFrames - 1);  // the move begins in the frame after firing
  EXPECT_EQ(view->lastBusyRow(), -1) << "still flying";
  StepFrames(1);
  const Vector2Int cell = view->LocateBubble(engine::Vec2{0.3f, kTop - kShotRadius});
  ASSERT_EQ(cell.y, 0);
  EXPECT_EQ(view->GetBubbleAtCell(0, cell.x), shot);
  EXPECT_NEAR(shot->gameObject()->position().x, view->GetCellCenterWorldPosition(0, cell.x).x, kNear);
  EXPECT_FALSE(shot->collider()->isTrigger()) << "landed: solid again";
  EXPECT_EQ(hitReports, std::vector<int>{0});
  EXPECT_EQ(shot->gameObject()->GetComponent<engine::SortingGroup>()->sortingOrder(), GameView::BUBBLE_SORTING_ORDER);

  EXPECT_EQ(FramesUntilStop(), 3) << "a landing without a match reports its stop 0.05 s later";
  EXPECT_EQ(Plays("collision"), 1);
  StepFrames(12);
  EXPECT_EQ(Movement(shot)->trail(), nullptr) << "the trail goes 0.2 s after the landing";
}

TEST_F(ShotFlightTest, ABouncingShotPlaysReboundAndFollowsThePredictedPath) {
  Bubble* shot = MakeShot({Color::Blue});
  const auto path = Movement(shot)->PredictPath({1.f, 2.f});
  Movement(shot)->ShootBubble({1.f, 2.f});
  ASSERT_GT(FramesUntilStop(), 0);
  EXPECT_EQ(Plays("rebound"), 1);
  const Vector2Int cell = view->LocateBubble(path.back());
  EXPECT_EQ(view->GetBubbleAtCell(cell.y, cell.x), shot);
}

// The shot lands beside the bubble it touches: down-left of it when it comes from slightly to
// the left, down-right from slightly to the right, for even and odd rows alike.
TEST_F(ShotFlightTest, TheLandingCellIsTheTouchedBubblesLowerNeighbour) {
  struct Case {
    int row, col;
    float offset;
    int direction;  // neighbour direction of the expected cell from the touched bubble
  };
  const Case cases[] = {{2, 5, -0.2f, 4}, {2, 5, 0.2f, 5}, {3, 5, -0.2f, 4}, {3, 5, 0.2f, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "row " << c.row << " offset " << c.offset);
    Bubble* target = Place(c.row, c.col, {Color::Red});
    const engine::Vec2 t = target->gameObject()->position();
    Bubble* shot = MakeShot({Color::Blue}, {t.x + c.offset, kLauncher.y});
    view->round.stopFlag = false;
    Movement(shot)->ShootBubble({0.f, 1.f});
    ASSERT_GT(FramesUntilStop(), 0);
    const Vector2Int expected = GameView::GetNeighborRC(c.row, c.col, c.direction);
    EXPECT_EQ(view->GetBubbleAtCell(expected.x, expected.y), shot);
    for (Bubble* b : {target, shot}) {
      view->RemoveBubbleFromCell(b);
      world.Destroy(b->gameObject());
    }
    StepFrames(1);
  }
}

TEST_F(ShotFlightTest, TheBossTriggerStopsAShotWhichRemovesItself) {
  engine::GameObject* boss = world.CreateObject("Boss");
  boss->SetTag(BubbleMovement::kBossTag);
  boss->SetPosition({0.f, 0.f});
  boss->AddComponent<engine::CircleCollider2D>(0.5f)->SetTrigger(true);
  Bubble* shot = MakeShot({Color::Blue});
  engine::Handle<Bubble> handle(shot);
  LogCapture log;
  Movement(shot)->ShootBubble({0.f, 1.f});
  // The shot reaches the boss's area after about 6 units, at 30 units a second.
  EXPECT_LT(FramesUntilStop(), 15) << "stopped at the boss, not at the top";
  EXPECT_TRUE(view->boss.bossHitFlag);
  const auto info = log.Texts(engine::LogLevel::Info);
  EXPECT_NE(std::find(info.begin(), info.end(), "stopEnd false"), info.end());
  EXPECT_NE(std::find(info.begin(), info.end(), "BossObstacle"), info.end());
  StepFrames(1);
  EXPECT_TRUE(Gone(handle));
  EXPECT_EQ(view->lastBusyRow(), -1);
}

TEST_F(ShotFlightTest, ASentryOfTheShotsColourSlowsItToOneUnitASecond) {
  for (Color shotColor : {Color::Red, Color::Blue}) {
    SCOPED_TRACE(static_cast<int>(shotColor));
    BubbleModel sentryModel = Model({Color::Green});
    sentryModel.sentryColor = Color::Red;
    Bubble* sentry = view->CreateBubbleAtCell(0, 0, sentryModel);
    engine::GameObject* area = world.CreateObject("SentryArea");
    area->SetTag(BubbleMovement::kSentryTag);
    area->SetParent(sentry->gameObject());
    area->SetPosition({0.f, -3.f});
    area->AddComponent<engine::CircleCollider2D>(1.f)->SetTrigger(true);

    Bubble* shot = MakeShot({shotColor});
    Movement(shot)->ShootBubble({0.f, 1.f});
    StepFrames(20);  // past y = -3
    const float y0 = shot->gameObject()->position().y;
    StepFrames(6);
    const float step = shot->gameObject()->position().y - y0;
    if (shotColor == Color::Red) EXPECT_NEAR(step, 0.1f, 0.01f);
    else EXPECT_NEAR(step, 3.f, 0.01f);
    engine::Tween::StopAll(shot->gameObject());
    world.Destroy(shot->gameObject());
    view->RemoveBubbleFromCell(sentry);
    world.Destroy(sentry->gameObject());
    StepFrames(1);
  }
}

TEST_F(ShotFlightTest, ABlackHoleGrowsToItsGradesScaleInOneSecond) {
  GameDataManager& hub = GameDataManager::Instance();
  const auto savedGrades = hub.skillBubbleGrade;
  const int savedUnlock = hub.currentUnlockType;
  hub.currentUnlockType = -1;
  for (int grade : {1, 3}) {
    hub.skillBubbleGrade[2] = grade;  // the black-hole skill
    Bubble* shot = MakeShot({}, kLauncher, SuperPower::BlackHole);
    Movement(shot)->ShootBubble({0.f, 1.f});
    engine::Tween::Stop(shot->gameObject(), BubbleMovement::kMoveName);  // keep it in the air
    EXPECT_EQ(shot->gameObject()->GetComponent<engine::Rigidbody2D>(), nullptr) << "no trigger off boss levels";
    StepFrames(61);
    const float expected = BubbleMovement::blackHoleScale[static_cast<std::size_t>(grade - 1)].x;
    EXPECT_NEAR(shot->renderObject()->localScale().x, expected, kNear) << "grade " << grade;
    engine::Tween::StopAll(shot->gameObject());
    world.Destroy(shot->gameObject());
    StepFrames(1);
  }
  hub.skillBubbleGrade = savedGrades;
  hub.currentUnlockType = savedUnlock;
}

TEST_F(ShotFlightTest, ABeamNeverFliesAndItsPathHasTwoPoints) {
  Place(3, 5, {Color::Red});
  Bubble* beam = MakeShot({}, kLauncher, SuperPower::Beam);
  EXPECT_EQ(Movement(beam)->PredictPath({0.f, 1.f}).size(), 2u);
  Movement(beam)->ShootBubble({0.f, 1.f});
  EXPECT_FALSE(engine::Tween::IsRunning(beam->gameObject(), BubbleMovement::kMoveName));
  EXPECT_GT(FramesUntilStop(30), 0) << "landed where it stands; its hits end the shot 0.2 s later";
}

}  // namespace
}  // namespace bubble::test
