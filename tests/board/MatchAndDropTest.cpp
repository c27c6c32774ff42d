// Landing and match resolution, matching, holding and dropping: rings and their timing to the
// frame, the hit report and its score, two-colour chains, slime, the held set through row 0 and
// clouds, the drop with its velocities, praise, score and clean-up, ripples and effect removal.

#include <cmath>

#include "board/DestroyDelay.h"
#include "board/RippleEffector.h"
#include "core/common/MathHelper.h"
#include "engine/Physics2D.h"
#include "obstacles/BubbleObstacle.h"
#include "tests/fixtures/FlightFixture.h"

namespace bubble::test {
namespace {

constexpr int kRingFrames = 3;  // 0.05 s at 60 frames a second

class MatchAndDropTest : public FlightFixture {
 protected:
  std::vector<engine::Handle<Bubble>> PlaceAll(std::initializer_list<std::tuple<int, int, Color>> cells) {
    std::vector<engine::Handle<Bubble>> out;
    for (auto [row, col, color] : cells) out.emplace_back(Place(row, col, {color}));
    return out;
  }
  static int RingSize(const MatchRings& rings) { return static_cast<int>(rings.all().size()); }
  BubbleObstacle* AddCloud(Bubble* b) {
    engine::GameObject* o = world.CreateObject("Cloud");
    auto* cloud = o->AddComponent<BubbleObstacle>();
    cloud->priority = -4;
    b->AttachObstacle(cloud);
    view->AddCloudObstacle(cloud);
    return cloud;
  }
};

TEST_F(MatchAndDropTest, AMatchOfExactlyThreePopsTheTwoAfter005sAndStops005sLater) {
  // Row 1 is odd: cell (1, 5) touches (0, 5) and (0, 6) above it.
  auto reds = PlaceAll({{0, 5, Color::Red}, {0, 6, Color::Red}, {0, 4, Color::Blue}});
  Bubble* shot = LandAt(1, 5, {Color::Red});
  engine::Handle<Bubble> shotHandle(shot);
  EXPECT_EQ(hitReports, std::vector<int>{3});
  EXPECT_EQ(score->CurrentScore(), MathHelper::GetScoreByHit(3));
  EXPECT_TRUE(view->round.colorMatchFlag);
  EXPECT_FALSE(shot->renderObject()->activeSelf()) << "the shot bursts at once";

  StepFrames(kRingFrames - 1);
  EXPECT_FALSE(Gone(reds[0]));
  StepFrames(1);
  EXPECT_TRUE(Gone(reds[0]) && Gone(reds[1]));
  EXPECT_FALSE(Gone(reds[2])) << "another colour stays";
  EXPECT_FALSE(view->round.stopFlag);
  EXPECT_FALSE(Gone(shotHandle)) << "the shot keeps its cell until the pops are over";
  EXPECT_EQ(FramesUntilStop(), kRingFrames);
  StepFrames(1);
  EXPECT_TRUE(Gone(shotHandle));
  EXPECT_EQ(view->GetBubbleAtCell(1, 5), nullptr);
  EXPECT_EQ(Plays("collision"), 0);
}

TEST_F(MatchAndDropTest, TheShotAndOneMorePopNothingAndTheShotStays) {
  auto reds = PlaceAll({{0, 5, Color::Red}, {0, 6, Color::Blue}});
  Bubble* shot = LandAt(1, 5, {Color::Red});
  EXPECT_EQ(hitReports, std::vector<int>{0});
  EXPECT_EQ(score->CurrentScore(), 0);
  EXPECT_EQ(FramesUntilStop(), kRingFrames);
  EXPECT_FALSE(Gone(reds[0]));
  EXPECT_EQ(view->GetBubbleAtCell(1, 5), shot);
  EXPECT_EQ(Plays("collision"), 1);
}

TEST_F(MatchAndDropTest, AShotStoppedInsideATakenCellTakesTheNearestFreeNeighbour) {
  Bubble* resident = Place(2, 5, {Color::Blue});
  const engine::Vec2 inside = view->GetCellCenterWorldPosition(2, 5) + engine::Vec2{0.2f, -0.1f};
  Bubble* shot = MakeShot({Color::Red}, inside);
  shot->BubbleStopped(MoveParam{{0.f, 1.f}, true});
  EXPECT_EQ(view->GetBubbleAtCell(2, 5), resident) << "the resident keeps its cell";
  EXPECT_EQ(view->GetBubbleAtCell(2, 6), shot) << "the free neighbour nearest to the shot";
  EXPECT_EQ(view->bubbleRows[2].count, 2);
}

TEST_F(MatchAndDropTest, RingsPopOutwardOneEvery005s) {
  // A vertical chain of reds under row 0's cell (0, 5): rings of one bubble each going up.
  auto chain = PlaceAll({{0, 5, Color::Red}, {1, 5, Color::Red}, {2, 5, Color::Red}});
  LandAt(3, 5, {Color::Red});
  // (3, 5) is odd: its upper neighbours are (2, 5) and (2, 6); the search reaches (1, 5) then (0, 5).
  EXPECT_EQ(hitReports, std::vector<int>{4});
  for (int ring = 2; ring >= 0; --ring) {
    StepFrames(kRingFrames);
    EXPECT_TRUE(Gone(chain[static_cast<std::size_t>(ring)])) << "ring " << 2 - ring;
    if (ring > 0) {
      EXPECT_FALSE(Gone(chain[static_cast<std::size_t>(ring - 1)]));
    }
  }
  EXPECT_EQ(FramesUntilStop(), kRingFrames);
}

TEST_F(MatchAndDropTest, ATwoColourShotChainsThroughEachColourOnItsOwn) {
  // Touching (from the odd cell (1, 5)): (0, 5) and (0, 6) above, (1, 4) and (1, 6) beside.
  Place(0, 5, {Color::Red});
  Place(0, 4, {Color::Red});   // behind (0, 5)
  Place(1, 6, {Color::Blue});
  Place(1, 7, {Color::Blue});  // behind (1, 6)
  Place(0, 6, {Color::Green});
  Bubble* shot = MakeShot({Color::Red, Color::Blue}, view->GetCellCenterWorldPosition(1, 5));
  view->SetBubbleAtCell(1, 5, shot, true, true);
  const auto rings = view->FindNewColorMatchedBubbles(shot, 1, 5);
  ASSERT_TRUE(rings.has_value());
  ASSERT_EQ(rings->size(), 2u);
  EXPECT_EQ((*rings)[0].size(), 2u);
  EXPECT_EQ((*rings)[1].size(), 2u);

  // One red more and one blue only: the reds pop, the blue does not.
  view->RemoveBubbleFromCell(view->GetBubbleAtCell(1, 7));
  const auto redOnly = view->FindNewColorMatchedBubbles(shot, 1, 5);
  EXPECT_EQ(RingSize(*redOnly), 2);
  for (const auto& ring : *redOnly)
    for (const auto& b : ring) EXPECT_EQ(b->bubbleModel().colors[0], Color::Red);
  EXPECT_FALSE(view->FindNewColorMatchedBubbles(MakeShot({}), 1, 5).has_value()) << "no colours: no search";
}

TEST_F(MatchAndDropTest, AResidentOfTwoColoursMatchesThroughEitherAndAColourlessOneNever) {
  // From the odd cell (1, 5): (0, 5) and (0, 6) above, (1, 4) and (1, 6) beside.
  Bubble* both = Place(0, 5, {Color::Blue, Color::Red});
  Bubble* behind = Place(0, 4, {Color::Red});  // reached through the two-colour bubble only
  Place(1, 6, {Color::Random});                // colourless: neither matched nor passed through
  Place(1, 7, {Color::Red});
  Bubble* shot = MakeShot({Color::Red}, view->GetCellCenterWorldPosition(1, 5));
  view->SetBubbleAtCell(1, 5, shot, true, true);
  const auto rings = view->FindNewColorMatchedBubbles(shot, 1, 5);
  ASSERT_TRUE(rings.has_value());
  EXPECT_EQ(*rings, MatchRings({{both}, {behind}}));
}

TEST_F(MatchAndDropTest, SlimeOnEveryDirectMatchHoldsTheGroupBack) {
  auto slimed = [this](int row, int col) {
    BubbleModel m = Model({Color::Red});
    m.specialEffectTypes = {BubbleModel::SpecialEffectType::Slime};
    return view->CreateBubbleAtCell(row, col, m);
  };
  slimed(0, 5);
  slimed(0, 6);
  Place(0, 7, {Color::Red});
  Bubble* shot = MakeShot({Color::Red}, view->GetCellCenterWorldPosition(1, 5));
  view->SetBubbleAtCell(1, 5, shot, true, true);
  EXPECT_TRUE(view->FindNewColorMatchedBubbles(shot, 1, 5)->empty());
  Place(1, 4, {Color::Red});  // one clean direct match: everything connected pops, slime included
  EXPECT_EQ(RingSize(*view->FindNewColorMatchedBubbles(shot, 1, 5)), 4);
}

TEST_F(MatchAndDropTest, MergeListPutsTheShorterIntoTheLongerWithoutDuplicates) {
  auto b = PlaceAll({{0, 0, Color::Red}, {0, 1, Color::Red}, {0, 2, Color::Red}});
  const GameView::BubbleList r0{b[0]}, r1{b[1]}, r01{b[0], b[2]};
  const MatchRings merged = GameView::MergeList(MatchRings({r01}), MatchRings({r0, r1}));
  EXPECT_EQ(merged, MatchRings({{b[0], b[2]}, r1}));
}

TEST_F(MatchAndDropTest, ErasingFromTheRingsKeepsEveryRingInPlaceAndTheOrderWithin) {
  auto b = PlaceAll({{0, 0, Color::Red}, {0, 1, Color::Red}, {0, 2, Color::Red}, {0, 3, Color::Red}});
  MatchRings rings({{b[0], b[1]}, {b[2]}, {b[3], b[1]}});
  rings.EraseIf([&](const auto& h) { return h == b[1] || h == b[2]; });
  EXPECT_EQ(rings, MatchRings({{b[0]}, {}, {b[3]}})) << "an emptied ring still counts: its wait stays";
  EXPECT_TRUE(rings[1].empty());
  EXPECT_EQ(rings.all().size(), 2u);
}

TEST_F(MatchAndDropTest, BubblesHoldThroughTheTopRowAndADetachedGroupDrops) {
  // A column hanging from (0, 5) down to row 4, and a group of three below a gap.
  FillRows(0, 0, Color::Blue);
  auto hanging = PlaceAll({{1, 5, Color::Green}, {2, 5, Color::Green}, {3, 5, Color::Green}, {4, 5, Color::Green}});
  auto detached = PlaceAll({{6, 2, Color::Yellow}, {7, 2, Color::Yellow}, {7, 1, Color::Yellow}});
  const auto held = view->FindAttachedBubbleSet();
  EXPECT_EQ(held.size(), 11u + 4u);
  for (const auto& b : detached) EXPECT_EQ(held.count(b.get()), 0u);

  view->BubbleDrop();
  EXPECT_EQ(score->CurrentScore(), 3 * MathHelper::GetScoreByDrop(1));
  EXPECT_EQ(view->lastBusyRow(), 4) << "the detached cells are empty";
  for (const auto& b : detached) {
    const auto fall = engine::Physics2D::Of(world).FallOf(b->gameObject());
    ASSERT_TRUE(fall.has_value());
    EXPECT_FALSE(b->collider()->enabled());
    EXPECT_FLOAT_EQ(fall->gravityScale, view->gravityScale);
    const engine::Vec2 v = fall->velocity;
    EXPECT_GE(v.Length(), 3.f - 1e-4f);
    EXPECT_LE(v.Length(), 5.f + 1e-4f);
    EXPECT_GE(v.y, v.Length() * std::cos(45.f * engine::kDegToRad) - 1e-4f) << "within 45 degrees of straight up";
  }
  for (const auto& b : hanging) EXPECT_FALSE(engine::Physics2D::Of(world).FallOf(b->gameObject()));
  EXPECT_EQ(Plays("drop"), 0) << "three is no praise";

  StepFrames(299);
  EXPECT_FALSE(Gone(detached[0]));
  StepFrames(2);
  for (const auto& b : detached) EXPECT_TRUE(Gone(b)) << "removed 5 s after the drop";
}

// The dropped bubbles leave their cells with their rows' counts and the staging counts of every
// colour they hold, whether a cell sums up its colours or the bubble's model has to be read.
TEST_F(MatchAndDropTest, TheDropTakesItsBubblesOffTheRowCountsAndTheStagingCounts) {
  FillRows(0, 0, Color::Blue);
  Place(1, 0, {Color::Red});  // held through row 0
  Place(3, 2, {Color::Red});
  Place(3, 3, {Color::Green, Color::Yellow});
  Place(4, 2, {Color::Red, Color::Green, Color::Yellow});  // more colours than a cell sums up
  Place(5, 1, {Color::Yellow});
  Place(5, 2, {Color::Green});
  ASSERT_EQ(Count(Color::Red), 3);
  ASSERT_EQ(Count(Color::Green), 3);
  ASSERT_EQ(Count(Color::Yellow), 3);

  view->BubbleDrop();
  EXPECT_EQ(Count(Color::Blue), view->colCount());
  EXPECT_EQ(Count(Color::Red), 1);
  EXPECT_EQ(Count(Color::Green), 0);
  EXPECT_EQ(Count(Color::Yellow), 0);
  EXPECT_EQ(view->bubbleRows[0].count, view->colCount());
  EXPECT_EQ(view->bubbleRows[1].count, 1);
  for (int row = 3; row <= 5; ++row) {
    EXPECT_EQ(view->bubbleRows[static_cast<std::size_t>(row)].count, 0) << "row " << row;
    for (int col = 0; col < view->colCount(); ++col) EXPECT_EQ(view->GetBubbleAtCell(row, col), nullptr);
  }
  EXPECT_EQ(view->lastBusyRow(), 1);
}

// A bubble reads its collider as gone once the collider is deleted on its own, and drops without
// it; a bubble deleted before its collider leaves nothing behind for the collider to tell.
TEST_F(MatchAndDropTest, ABubbleWhoseColliderWentDropsWithoutIt) {
  Bubble* bare = Place(6, 2, {Color::Yellow});
  Bubble* whole = Place(7, 2, {Color::Yellow});
  world.Destroy(bare->collider());
  StepFrames(1);
  EXPECT_EQ(bare->collider(), nullptr);

  view->BubbleDrop();
  EXPECT_TRUE(bare->dropFlag && whole->dropFlag);
  EXPECT_TRUE(engine::Physics2D::Of(world).FallOf(bare->gameObject()));
  EXPECT_TRUE(engine::Physics2D::Of(world).FallOf(whole->gameObject()));
  EXPECT_FALSE(whole->collider()->enabled());

  engine::GameObject* o = whole->gameObject();
  world.DestroyImmediate(whole);
  world.DestroyImmediate(o);
}

TEST_F(MatchAndDropTest, APopThatCutsTheLinkDropsWhatHungFromIt) {
  // Reds at (0, 5), (0, 6) with greens hanging under (0, 6); the shot pops the reds.
  Place(0, 5, {Color::Red});
  Place(0, 6, {Color::Red});
  auto hanging = PlaceAll({{1, 6, Color::Green}, {2, 6, Color::Green}, {3, 6, Color::Green}, {4, 6, Color::Green},
                           {5, 6, Color::Green}});
  LandAt(1, 5, {Color::Red});
  ASSERT_EQ(FramesUntilStop(), 2 * kRingFrames);
  view->BubbleDrop();
  for (const auto& b : hanging) EXPECT_TRUE(engine::Physics2D::Of(world).FallOf(b->gameObject()));
  EXPECT_EQ(score->CurrentScore(), MathHelper::GetScoreByHit(3) + MathHelper::GetScoreByDrop(5));
  EXPECT_EQ(Plays("drop"), 1) << "five dropped: praise";
  EXPECT_EQ(view->lastBusyRow(), -1);
  EXPECT_EQ(score->currentStarGrade(), 3) << "530 passes all of 100, 200 and 500";
}

TEST_F(MatchAndDropTest, CloudsHoldOnlyThroughABubbleWithoutACloud) {
  struct Case {
    const char* name;
    bool plainAttached;
    bool secondCloud;
    bool held;
  };
  const Case cases[] = {
      {"cloud with a plain bubble", true, false, true},
      {"lone cloud", false, false, false},
      {"clouds joined only to each other", false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bubble* cloud = Place(4, 4, {Color::Red});
    AddCloud(cloud);
    Bubble* other = nullptr;
    if (c.plainAttached) other = Place(4, 5, {Color::Blue});
    if (c.secondCloud) AddCloud(other = Place(4, 5, {Color::Blue}));
    const auto held = view->FindAttachedBubbleSet();
    EXPECT_EQ(held.count(cloud) == 1, c.held);
    if (other) {
      EXPECT_EQ(held.count(other) == 1, c.held);
    }
    for (Bubble* b : {cloud, other})
      if (b) {
        view->RemoveBubbleFromCell(b);
        world.Destroy(b->gameObject());
      }
    view->obstacles.cloudObstacles.clear();
    StepFrames(1);
  }
}

// The search walks the table row by row: a bubble with a coin, a critter or obstacles keeps its
// place among the others, and a board far taller than the usual one is searched alike.
TEST_F(MatchAndDropTest, TheDropKeepsTheTableOrderThroughCarriersOnABoardOfAnyHeight) {
  FillRows(0, 0, Color::Blue);
  Bubble* hung = Place(1, 2, {Color::Green});
  Bubble* first = Place(4, 1, {Color::Green});
  Bubble* coin = Place(4, 2, {Color::Green});
  coin->SetCoinFlag(true);
  Bubble* critter = Place(4, 3, {Color::Green});
  critter->SetScorpionFlag(true);
  Bubble* carrier = Place(4, 4, {Color::Green});
  carrier->AttachObstacle(world.CreateObject("Obstacle")->AddComponent<BubbleObstacle>());
  Bubble* last = Place(4, 5, {Color::Green});
  Bubble* deep = Place(60, 7, {Color::Green});
  Bubble* deepHung = Place(59, 7, {Color::Green});
  for (int row = 1; row < 59; ++row) Place(row, 9, {Color::Yellow});  // holds the deep pair

  const auto held = view->FindAttachedBubbleSet();
  EXPECT_EQ(held.size(), 11u + 1u + 58u);
  EXPECT_EQ(held.count(hung), 1u);
  EXPECT_EQ(held.count(deep), 0u) << "(60, 7) and (59, 7) touch nothing that hangs";
  EXPECT_EQ(view->FindDropBubbles(), (std::vector<Bubble*>{first, coin, critter, carrier, last, deepHung, deep}));
}

TEST_F(MatchAndDropTest, WhenTheBossWasHitEveryBubbleDrops) {
  FillRows(0, 1, Color::Blue);
  view->boss.bossHitFlag = true;
  EXPECT_EQ(view->FindDropBubbles().size(), 22u);
}

TEST_F(MatchAndDropTest, ALandingRipplesItsNeighboursOutAndBack) {
  Bubble* n = Place(0, 5, {Color::Blue});
  const engine::Vec2 start = n->gameObject()->position();
  Bubble* shot = LandAt(1, 5, {Color::Red});
  auto* ripple = n->gameObject()->GetComponent<RippleEffector>();
  EXPECT_TRUE(ripple->hasSchedule());
  StepFrames(7);  // booked at the end of the first frame, 0.1 s out from the next
  const engine::Vec2 out = n->gameObject()->position() - start;
  EXPECT_NEAR(out.Length(), RippleEffector::OFFSET_DISTANCE, 1e-3f);
  const engine::Vec2 push = (start - shot->gameObject()->position()).Normalized();
  EXPECT_NEAR(engine::Vec2::Dot(out.Normalized(), push), 1.f, 1e-3f);
  StepFrames(6);
  EXPECT_NEAR(engine::Vec2::Distance(n->gameObject()->position(), start), 0.f, 1e-4f);
  EXPECT_FALSE(ripple->isRunning());
}

TEST_F(MatchAndDropTest, PushesOfOneFrameAddUpAndAPushDuringARippleIsLost) {
  Bubble* b = Place(3, 3, {Color::Blue});
  auto* ripple = b->gameObject()->GetComponent<RippleEffector>();
  const engine::Vec2 start = b->gameObject()->position();
  ripple->AddForce({5.f, 0.f});
  ripple->AddForce({0.f, 5.f});
  StepFrames(1);
  ripple->AddForce({-10.f, 0.f});  // running: lost
  StepFrames(6);
  const engine::Vec2 out = b->gameObject()->position() - start;
  EXPECT_NEAR(out.x, RippleEffector::OFFSET_DISTANCE * std::sqrt(0.5f), 1e-3f);
  EXPECT_NEAR(out.y, RippleEffector::OFFSET_DISTANCE * std::sqrt(0.5f), 1e-3f);
}

TEST_F(MatchAndDropTest, EffectsAreRemovedTwoSecondsAfterTheyStart) {
  engine::GameObject* effect = world.CreateObject("Effect");
  effect->AddComponent<DestroyDelay>();
  engine::Handle<engine::GameObject> handle(effect);
  StepFrames(120);
  EXPECT_TRUE(handle && !handle->IsDestroying());
  StepFrames(2);
  EXPECT_TRUE(!handle || handle->IsDestroying());
}

TEST_F(MatchAndDropTest, TheQueueTakesStagedColoursWhenItsOwnHaveLeft) {
  Place(0, 0, {Color::Green});
  Emitter* launcher = view->emitter();
  launcher->SetBubbleCount(1);
  launcher->PushUpBubble({Color::Red}, false, false, SuperPower::None, Emitter::kSecondSlot);
  Bubble* queued = launcher->firstBubble();
  ASSERT_NE(queued, nullptr);
  view->ChangeBubbleColor();
  EXPECT_EQ(queued->bubbleModel().colors, std::vector<Color>{Color::Green});
}

}  // namespace
}  // namespace bubble::test
