// The obstacle kinds as the hit protocol meets them, built from the shipped templates: which hits
// each shields against, what its early and late reactions do, and what falls away with it.

#include <gtest/gtest.h>

#include "board/Bubble.h"
#include "board/GameView.h"
#include "engine/GameObject.h"
#include "obstacles/BubbleObstacle.h"
#include "obstacles/ChainObstacle.h"
#include "obstacles/CounterObstacle.h"
#include "obstacles/EyeObstacle.h"
#include "tests/fixtures/FlightFixture.h"
#include "tests/fixtures/LogCapture.h"

namespace bubble::test {
namespace {

using Kind = BubbleModel::SpecialEffectType;

// Most cases follow one path: create a bubble whose model names the kinds, hit it with TakeHit,
// step frames until delayed ends have run, then look at what survived. Bubbles that may be
// destroyed on the way are held through engine::Handle, because a plain pointer could not tell
// afterwards whether its object still exists.
class ObstacleKindsTest : public FlightFixture {
 protected:
  // The kinds go into the model before CreateBubbleAtCell, so the board builds the obstacles from
  // their templates while it creates the bubble.
  Bubble* PlaceKinds(int row, int col, std::vector<Kind> kinds, std::vector<Color> colors = {Color::Red}) {
    BubbleModel m = Model(std::move(colors));
    m.specialEffectTypes = std::move(kinds);
    return view->CreateBubbleAtCell(row, col, m);
  }
  Bubble* PlainSource() { return MakeShot({Color::Red}); }
  // The power belongs to the source bubble itself: the table test passes SuperPower::None to
  // TakeHit even for its powered rows.
  Bubble* PoweredSource() { return MakeShot({}, kLauncher, SuperPower::Bomb); }
  // -1 means the bubble has no obstacle list at all, which keeps that case apart from an empty
  // list, 0.
  static int ListSize(const Bubble* b) { return b->obstacles() ? static_cast<int>(b->obstacles()->size()) : -1; }
  // Steps long enough for every delayed end of an obstacle or a bubble (at most 1.5 s).
  void Settle() { StepFrames(100); }
};

// One hit on a bubble carrying one kind: shielded, whether the bubble is gone after the hit
// settled, and how many obstacles its list still holds.
struct HitCase {
  const char* name;
  Kind kind;
  bool powered;
  bool shielded;
  // Read after the delayed ends have run, whereas obstaclesLeft is counted right after the hit. A
  // row can therefore say both gone and 1 left, as the bomb slime does.
  bool bubbleGone;
  int obstaclesLeft;
};

TEST_F(ObstacleKindsTest, EachKindShieldsReactsAndFallsAwayAsItsRuleSays) {
  // Shielded does not mean that the bubble survives. A cloud shields against a plain hit, yet
  // leaves the list at once and its bubble goes later: true, true, 0. A stone turns on the power:
  // a plain hit leaves it in place (true, false, 1), a powered one takes stone and bubble (false,
  // true, 0).
  const HitCase cases[] = {
      {"chain, plain", Kind::Chain, false, true, false, 0},
      {"chain, powered", Kind::Chain, true, true, false, 0},
      {"slime, plain", Kind::Slime, false, false, true, 1},
      {"stone, plain", Kind::Stone, false, true, false, 1},
      {"stone, powered", Kind::Stone, true, false, true, 0},
      {"diamond, plain", Kind::Diamond, false, true, false, 1},
      {"diamond, powered", Kind::Diamond, true, true, false, 1},
      {"water, plain", Kind::Water, false, true, false, 0},
      {"water, powered", Kind::Water, true, true, false, 0},
      {"ice ring, powered", Kind::IceRing, true, false, true, 0},
      {"eye, plain", Kind::Eye, false, false, true, 0},
      {"bomb slime, powered", Kind::BombSlime, true, true, true, 1},
      {"wings, plain", Kind::Wings, false, false, true, 0},
      {"cloud, plain", Kind::Cloud, false, true, true, 0},
      {"cloud, powered", Kind::Cloud, true, true, true, 0},
      {"colour change, plain", Kind::ColorChange, false, false, true, 0},
      {"fire, powered", Kind::Fire, true, true, true, 1},
      {"counter, plain", Kind::Counter, false, false, true, 0},
      {"sentry, plain", Kind::Sentry, false, true, false, 1},
      {"sentry, powered", Kind::Sentry, true, false, true, 0},
      {"boss, powered", Kind::Boss, true, true, false, 1},
      {"animal, plain", Kind::Animal, false, false, true, 0},
      {"dyeing, powered", Kind::Dyeing, true, true, true, 1},
  };
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.name);
    view->ClearBubbles();
    engine::Handle<Bubble> b(PlaceKinds(2, 5, {c.kind}));
    ASSERT_EQ(ListSize(b.get()), 1) << "the kind's template attaches one obstacle";
    Bubble* source = c.powered ? PoweredSource() : PlainSource();
    // Asked before the hit, since TakeHit may remove the very obstacle that gives the answer.
    EXPECT_EQ(b->IsShielded(source), c.shielded);
    b->TakeHit(source, SuperPower::None);
    // Counted before Settle: in the rows where the bubble goes, the handle would be empty
    // afterwards and ListSize would follow a null pointer.
    const int left = ListSize(b.get());
    Settle();
    EXPECT_EQ(Gone(b), c.bubbleGone);
    EXPECT_EQ(left, c.obstaclesLeft) << "obstacles in the list right after the hit";
    // The source never enters a cell here, so each case destroys its own one.
    world.Destroy(source->gameObject());
  }
}

// The three hits traced: the first takes the water (list 2 to 1) and lowers lockCount from 2 to 1,
// the second removes the chain (list 1 to 0), the third meets a bare bubble and pops it.
TEST_F(ObstacleKindsTest, WaterAndALockedChainTakeThreeHitsToPop) {
  BubbleModel m = Model({Color::Red});
  m.specialEffectTypes = {Kind::Water, Kind::Chain};
  m.chainCount = 2;
  engine::Handle<Bubble> b(view->CreateBubbleAtCell(2, 5, m));
  // The lookup goes by priority, and the chain sits at 1; the cast then confirms the kind.
  auto* chain = dynamic_cast<ChainObstacle*>(b->FindObstacleWithPriority(1));
  ASSERT_NE(chain, nullptr);
  EXPECT_TRUE(chain->lockRender->activeSelf()) << "a count of 2 shows the lock";
  Bubble* source = PlainSource();

  b->TakeHit(source, SuperPower::None);
  Settle();
  EXPECT_FALSE(Gone(b));
  EXPECT_EQ(ListSize(b.get()), 1) << "the water washed off";
  EXPECT_FALSE(chain->lockRender->activeSelf()) << "the lock broke in the same hit";
  EXPECT_EQ(chain->lockCount, 1);

  b->TakeHit(source, SuperPower::None);
  Settle();
  EXPECT_FALSE(Gone(b)) << "the chain breaks, the bubble stays";
  EXPECT_EQ(ListSize(b.get()), 0);

  b->TakeHit(source, SuperPower::None);
  Settle();
  EXPECT_TRUE(Gone(b));
}

// Counts 0 and 1 differ only in whether the lock is drawn; one hit breaks the chain in both. The
// bubble survives each pass, so the column is 5 + count to give the second pass a free cell.
TEST_F(ObstacleKindsTest, AChainWithoutALockBreaksAtTheFirstHit) {
  for (int count : {0, 1}) {
    SCOPED_TRACE(count);
    BubbleModel m = Model({Color::Red});
    m.specialEffectTypes = {Kind::Chain};
    m.chainCount = count;
    engine::Handle<Bubble> b(view->CreateBubbleAtCell(2, 5 + count, m));
    auto* chain = dynamic_cast<ChainObstacle*>(b->FindObstacleWithPriority(1));
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->lockRender->activeSelf(), count > 0) << "a positive count shows the lock";
    // The chain leaves the list during the hit, but its object is destroyed later, so only a
    // handle can show both moments.
    engine::Handle<BubbleObstacle> handle(chain);
    b->TakeHit(PlainSource(), SuperPower::None);
    EXPECT_EQ(ListSize(b.get()), 0);
    Settle();
    EXPECT_FALSE(handle) << "the chain's object is gone after its break";
    EXPECT_FALSE(Gone(b));
  }
}

// The shot at (1, 5) touches the stone at (0, 5) and the red at (0, 6). With (0, 7) behind it that
// makes three reds without the stone, so the pop happens although the stone, red as well, takes no
// part.
TEST_F(ObstacleKindsTest, AStoneNextToAMatchingPlainShotStaysAndAMatchPassesItBy) {
  engine::Handle<Bubble> stone(PlaceKinds(0, 5, {Kind::Stone}));
  Place(0, 6, {Color::Red});
  Place(0, 7, {Color::Red});
  LandAt(1, 5, {Color::Red});
  ASSERT_NE(FramesUntilStop(), -1);
  EXPECT_FALSE(Gone(stone));
  EXPECT_EQ(view->GetBubbleAtCell(0, 6), nullptr) << "the reds popped";
}

// At 60 frames a second the 0.3 s are 18 frames: after 10 the bubble must still be there, after 10
// + 12 = 22 it must be gone.
TEST_F(ObstacleKindsTest, ACloudRegistersWithTheBoardAndLeavesItWhenHit) {
  engine::Handle<Bubble> b(PlaceKinds(0, 5, {Kind::Cloud}));
  ASSERT_EQ(view->obstacles.cloudObstacles.size(), 1u);
  b->TakeHit(PlainSource(), SuperPower::None);
  EXPECT_TRUE(view->obstacles.cloudObstacles.empty()) << "unregistered at once";
  StepFrames(10);
  EXPECT_FALSE(Gone(b)) << "its bubble stays 0.3 s";
  StepFrames(12);
  EXPECT_TRUE(Gone(b));
}

TEST_F(ObstacleKindsTest, ASecondObstacleOfAPriorityIsRefused) {
  LogCapture logs;
  Bubble* b = PlaceKinds(0, 5, {Kind::Water});
  b->AddObstacle("WaterObstacle");
  EXPECT_EQ(ListSize(b), 1);
  const auto warnings = logs.Texts(engine::LogLevel::Warning);
  // std::find compares whole texts, so the warning has to be exactly this string, not merely
  // contain it.
  EXPECT_NE(std::find(warnings.begin(), warnings.end(), "重复"), warnings.end());
}

// With the eye open, the two reds and the shot would be a group of three; closed, only two count.
TEST_F(ObstacleKindsTest, AClosedEyeKeepsItsBubbleOutOfTheMatch) {
  BubbleModel closed = Model({Color::Red});
  closed.specialEffectTypes = {Kind::Eye};
  closed.eyeState = EyeObstacle::kClosed;
  view->CreateBubbleAtCell(0, 5, closed);
  Place(0, 6, {Color::Red});
  Bubble* shot = MakeShot({Color::Red}, view->GetCellCenterWorldPosition(1, 5));
  view->SetBubbleAtCell(1, 5, shot, true, true);
  EXPECT_TRUE(view->FindNewColorMatchedBubbles(shot, 1, 5)->empty()) << "the shot and one red are no group";
}

// Level data read as an index: an out-of-range eye state or counter number is logged and held to
// what the kind can show.
TEST_F(ObstacleKindsTest, BadLevelValuesAreLoggedAndHeldInRange) {
  // Capturing starts before either bubble is created, because the errors are logged during
  // creation.
  LogCapture logs;
  BubbleModel eye = Model({Color::Red});
  eye.specialEffectTypes = {Kind::Eye};
  eye.eyeState = 7;
  auto* e = dynamic_cast<EyeObstacle*>(view->CreateBubbleAtCell(0, 5, eye)->FindObstacleWithPriority(-1));
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->count, EyeObstacle::kOpen);

  BubbleModel counter = Model({Color::Red});
  counter.specialEffectTypes = {Kind::Counter};
  counter.counterNum = 42;
  Bubble* c = view->CreateBubbleAtCell(0, 6, counter);
  CounterObstacle* shown = nullptr;
  c->ForEachObstacle([&shown](BubbleObstacle& o) { shown = dynamic_cast<CounterObstacle*>(&o); });
  ASSERT_NE(shown, nullptr);
  ASSERT_FALSE(shown->nums.empty());
  // The number is an index into nums, so 42 is held to the last digit the template has.
  EXPECT_EQ(shown->totalNum, static_cast<int>(shown->nums.size()) - 1);
  // Exactly one error for each bad value: the eye state 7 and the counter number 42.
  EXPECT_EQ(logs.Count(engine::LogLevel::Error), 2);
}

}  // namespace
}  // namespace bubble::test
