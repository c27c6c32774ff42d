// The bursts beside a landing plain shot: a bomb slime throws slime within two cells, a fire burns
// its six neighbours (once, however many fires there are), a dye recolours what stays; and the
// winning streak's fire bubbles placed at a level's start.

#include <gtest/gtest.h>

#include <set>

#include "board/Bubble.h"
#include "board/GameView.h"
#include "board/LevelEvents.h"
#include "engine/GameObject.h"
#include "obstacles/BubbleObstacle.h"
#include "obstacles/ChainObstacle.h"
#include "tests/fixtures/FlightFixture.h"
#include "tests/fixtures/LogCapture.h"

namespace bubble::test {
namespace {

using Kind = BubbleModel::SpecialEffectType;
// The priority that marks a slime in FindObstacleWithPriority. The tests look a chain up with 1,
// so a bubble that holds both can be asked for each on its own.
constexpr int kSlimePriority = 2;

class BurstsTest : public FlightFixture {
 protected:
  // Replaces whatever effect list the model came with by the one kind, and passes no colours
  // unless some are given. The raw pointer is good only while the bubble stays, so a test that
  // expects a burst wraps it in a Handle.
  Bubble* PlaceKind(int row, int col, Kind kind, std::vector<Color> colors = {}) {
    BubbleModel m = Model(std::move(colors));
    m.specialEffectTypes = {kind};
    return view->CreateBubbleAtCell(row, col, m);
  }
  // A null bubble counts as not slimed, so the result of a cell lookup can be passed straight in.
  static bool Slimed(const Bubble* b) { return b && b->FindObstacleWithPriority(kSlimePriority); }
  // Long enough for every blob to land and do its work, and for the bursting bubbles to go.
  void Settle() { StepFrames(150); }
};

// The stone is as close as the slimed bubbles, since (2, 4) touches the bomb, so only its kind can
// keep the slime off. The chained bubble must end up with two obstacles at once.
TEST_F(BurstsTest, ABombSlimeSlimesWhatStaysWithinTwoCellsAndSkipsWhatCannotShare) {
  // The bomb at (1, 4); the shot lands at (1, 5) and matches nothing.
  engine::Handle<Bubble> bomb(PlaceKind(1, 4, Kind::BombSlime));
  Bubble* near = Place(0, 4, {Color::Red});           // a neighbour
  Bubble* far = Place(1, 2, {Color::Green});          // two cells away
  Bubble* chained = PlaceKind(0, 5, Kind::Chain, {Color::Yellow});  // shares: combinable
  Bubble* stone = PlaceKind(2, 4, Kind::Stone);       // cannot share a bubble
  // Four columns from the bomb and three from the landed shot, so it is out of reach measured from
  // either.
  Bubble* outside = Place(1, 8, {Color::Red});        // three cells away
  engine::Handle<Bubble> shot(LandAt(1, 5, {Color::Blue}));
  Settle();
  EXPECT_TRUE(Gone(bomb)) << "the bomb burst";
  for (Bubble* b : {near, far, chained, shot.get()}) EXPECT_TRUE(Slimed(b)) << b->gameObject()->name();
  EXPECT_FALSE(Slimed(stone));
  EXPECT_FALSE(Slimed(outside));
}

// Calls the target search directly instead of landing the shot, so the list can be read before any
// blob flies. The red shot matches (0, 5) and (0, 6); all three lie within two cells of the bomb
// but belong to the match, which leaves only the green at (0, 3).
TEST_F(BurstsTest, AMatchKeepsItsBubblesAndTheShotFromTheSlime) {
  PlaceKind(1, 4, Kind::BombSlime);
  Place(0, 5, {Color::Red});
  Place(0, 6, {Color::Red});
  Bubble* other = Place(0, 3, {Color::Green});
  Bubble* shot = MakeShot({Color::Red}, view->GetCellCenterWorldPosition(1, 5));
  view->SetBubbleAtCell(1, 5, shot, true, true);
  const MatchRings rings = *view->FindNewColorMatchedBubbles(shot, 1, 5);
  ASSERT_FALSE(rings.empty());
  view->FindBubbleTwoCircleAround(view->FindBombSlimes(shot), {}, rings, shot, 1);
  std::set<const Bubble*> set;
  // A set shows who is chosen, not how often; the next test looks at double hits.
  for (const auto& h : view->obstacles.bubbleToSpreadSlime) set.insert(h.get());
  EXPECT_EQ(set, (std::set<const Bubble*>{other})) << "not the matched, not the shot, not the bomb itself";
}

// The green at (0, 5) touches the bomb at (1, 4) and is two cells from the one at (1, 6), by way
// of (0, 6). The shot lands between the bombs and touches both, so one landing sets off the two.
TEST_F(BurstsTest, ABubbleWithinReachOfTwoBombsGetsOneSlime) {
  LogCapture logs;
  PlaceKind(1, 4, Kind::BombSlime);
  PlaceKind(1, 6, Kind::BombSlime);
  Bubble* between = Place(0, 5, {Color::Green});
  LandAt(1, 5, {Color::Blue});
  Settle();
  ASSERT_TRUE(Slimed(between));
  EXPECT_EQ(between->obstacles()->size(), 1u);
  const auto warnings = logs.Texts(engine::LogLevel::Warning);
  // The size check alone would also pass if a second blob had been thrown and turned away on
  // arrival; the warning gives that case away. The comparison is with the whole text, so only a
  // warning of exactly this word is counted.
  EXPECT_EQ(std::count(warnings.begin(), warnings.end(), "重复"), 0) << "one blob each, not a refused second slime";
}

TEST_F(BurstsTest, AFireBurnsItsNeighboursWithPowerInsteadOfTheMatch) {
  // The shot at (1, 5) matches (0, 5) and (0, 6); the fire at (1, 4) burns (0, 4), (0, 5),
  // (1, 3), (2, 4) and (2, 5).
  engine::Handle<Bubble> fire(PlaceKind(1, 4, Kind::Fire));
  ASSERT_EQ(fire->superPower(), SuperPower::Fire);
  engine::Handle<Bubble> stone(PlaceKind(0, 4, Kind::Stone));
  engine::Handle<Bubble> matchedAndBurnt(Place(0, 5, {Color::Red}));
  engine::Handle<Bubble> matched(Place(0, 6, {Color::Red}));
  BubbleModel lock = Model({Color::Green});
  lock.specialEffectTypes = {Kind::Chain};
  // With two locks the single burn leaves one, so the bubble outlives the burst and its chain can
  // still be read at the end.
  lock.chainCount = 2;
  engine::Handle<Bubble> chained(view->CreateBubbleAtCell(1, 3, lock));
  auto* chain = dynamic_cast<ChainObstacle*>(chained->FindObstacleWithPriority(1));
  ASSERT_NE(chain, nullptr);
  engine::Handle<Bubble> plain(Place(2, 5, {Color::Blue}));

  LandAt(1, 5, {Color::Red});
  // The report is complete once the shot has landed, before the bursts get time to settle. The red
  // at (0, 5) is both burnt and matched but is counted once, which makes the total 7 and not 8.
  ASSERT_EQ(hitReports.size(), 1u);
  // Burnt: stone, red (0, 5), chain, blue; matched: red (0, 6); the fire; plus the shot.
  EXPECT_EQ(hitReports[0], 4 + 1 + 1 + 1);
  Settle();
  EXPECT_TRUE(Gone(fire));
  EXPECT_TRUE(Gone(stone)) << "a stone burns: the fire is a powered hit";
  EXPECT_TRUE(Gone(matchedAndBurnt));
  EXPECT_TRUE(Gone(matched));
  EXPECT_TRUE(Gone(plain));
  EXPECT_FALSE(Gone(chained));
  EXPECT_EQ(chain->lockCount, 1) << "the chain loses one lock";
}

// The cells (1, 4) and (0, 5) are neighbours too, so each fire lies within the other's reach.
TEST_F(BurstsTest, TwoFiresBesideTheShotBurnTheirNeighboursOnce) {
  // Fires at (1, 4) and (0, 5) beside the shot at (1, 5); the lock at (0, 4) touches both.
  engine::Handle<Bubble> left(PlaceKind(1, 4, Kind::Fire));
  engine::Handle<Bubble> right(PlaceKind(0, 5, Kind::Fire));
  BubbleModel lock = Model({Color::Green});
  lock.specialEffectTypes = {Kind::Chain};
  // Three locks keep the outcomes apart: one burn leaves 2, a burn from each fire would leave 1,
  // and the bubble stays in both cases.
  lock.chainCount = 3;
  engine::Handle<Bubble> chained(view->CreateBubbleAtCell(0, 4, lock));
  auto* chain = dynamic_cast<ChainObstacle*>(chained->FindObstacleWithPriority(1));
  ASSERT_NE(chain, nullptr);
  LandAt(1, 5, {Color::Blue});
  Settle();
  EXPECT_TRUE(Gone(left));
  EXPECT_TRUE(Gone(right)) << "the second fire bursts too (with nothing left to burn), not burnt by the first";
  EXPECT_EQ(chain->lockCount, 2) << "one burn, not two";
  // The list of burn targets must be used up by the landing that filled it.
  EXPECT_TRUE(view->obstacles.bubbleToFire.empty());
}

// The dye reaches as far as the bomb slime does: (0, 4) touches it and (1, 2) is two cells away. A
// bubble of two colours ends with the single new one.
TEST_F(BurstsTest, ADyeRecoloursWhatStaysToItsChangeColour) {
  BubbleModel dye;
  dye.specialEffectTypes = {Kind::Dyeing};
  dye.changeColors = {Color::Red};
  engine::Handle<Bubble> source(view->CreateBubbleAtCell(1, 4, dye));
  Bubble* one = Place(0, 4, {Color::Green});
  Bubble* two = Place(1, 2, {Color::Blue, Color::Yellow});
  Bubble* shot = LandAt(1, 5, {Color::Purple});
  Settle();
  EXPECT_TRUE(Gone(source));
  for (Bubble* b : {one, two, shot}) EXPECT_EQ(b->bubbleModel().colors, std::vector<Color>{Color::Red});
  // Recolouring has to move each bubble from its old colour's count to the new one: the two placed
  // bubbles and the shot make three reds.
  EXPECT_EQ(Count(Color::Red), 3) << "the staging counts follow the new colours";
  EXPECT_EQ(Count(Color::Blue) + Count(Color::Yellow) + Count(Color::Green), 0);
}

// Both reds are in the match and within two cells of the dye. The chain takes the hit for (0, 5),
// so that bubble stays and turns blue, while (0, 6) pops.
TEST_F(BurstsTest, ADyeColoursAShieldedMatchedNeighbourButNotAPoppedOne) {
  BubbleModel dye;
  dye.specialEffectTypes = {Kind::Dyeing};
  dye.changeColors = {Color::Blue};
  view->CreateBubbleAtCell(1, 4, dye);
  BubbleModel lock = Model({Color::Red});
  lock.specialEffectTypes = {Kind::Chain};
  lock.chainCount = 2;
  engine::Handle<Bubble> chained(view->CreateBubbleAtCell(0, 5, lock));
  engine::Handle<Bubble> popped(Place(0, 6, {Color::Red}));
  LandAt(1, 5, {Color::Red});
  Settle();
  EXPECT_TRUE(Gone(popped));
  ASSERT_FALSE(Gone(chained));
  EXPECT_EQ(chained->bubbleModel().colors, std::vector<Color>{Color::Blue});
}

// An event that starts every level with `count` fire bubbles, as the winning streak's buff does.
class FireBuff : public LevelEvent {
 public:
  int FireBubblesAtStart(int /*levelOrder*/) const override { return count; }
  // Zero means no buff; a test raises it through Buff before it runs the placement.
  int count = 0;
};

class FireBubblePlacementTest : public BurstsTest {
 protected:
  // The registry is given a pointer to a member, so the destructor must take it out again while
  // the member still exists, or later tests would reach a dead event.
  FireBubblePlacementTest() { LevelEvents::Register(&buff); }
  ~FireBubblePlacementTest() override { LevelEvents::Unregister(&buff); }

  void Buff(int count) { buff.count = count; }
  // Looks only at cells of the board, so a fire bubble that was made but never put in a cell does
  // not show up here.
  std::vector<Bubble*> Fires() const {
    std::vector<Bubble*> fires;
    for (int row = 0; row <= view->lastBusyRow(); ++row)
      for (int col = 0; col < view->colCount(); ++col)
        if (Bubble* b = view->GetBubbleAtCell(row, col); b && b->FindObstacleWithPriority(BubbleObstacle::kFirePriority))
          fires.push_back(b);
    return fires;
  }
  // The placement runs once until ClearFireFlag is called, so a test clears the flag first when it
  // expects fires.
  void RunPlacement() {
    view->StartRoutine(view->SetFireBubbleInBoard());
    StepFrames(120);
  }

  FireBuff buff;
};

TEST_F(FireBubblePlacementTest, AStreakPlacesItsFiresApartAndOffCloudsAndAnimals) {
  FillRows(0, 2, Color::Red);
  PlaceKind(3, 2, Kind::Cloud);
  BubbleModel caged = Model({Color::Red});
  caged.specialEffectTypes = {Kind::Animal};
  Bubble* animal = view->CreateBubbleAtCell(3, 8, caged);
  Buff(3);
  view->ClearFireFlag();
  RunPlacement();
  const std::vector<Bubble*> fires = Fires();
  ASSERT_EQ(fires.size(), 3u);
  std::set<std::pair<int, int>> cells;
  for (Bubble* f : fires) {
    // LocateBubble answers with the column in x and the row in y, so the pair is stored row first.
    const Vector2Int at = view->LocateBubble(f->gameObject());
    cells.emplace(at.y, at.x);
    EXPECT_FALSE(at.y == 3 && at.x == 2) << "not on the cloud";
    EXPECT_NE(f, animal);
    for (Bubble* n : view->FindNeighbors(f)) EXPECT_FALSE(n->FindObstacleWithPriority(BubbleObstacle::kFirePriority));
  }
  EXPECT_EQ(cells.size(), 3u);
  // Asks the cell as well as the pointer, because a fire put there as a new bubble would not equal
  // the old animal.
  EXPECT_FALSE(view->GetBubbleAtCell(3, 8)->FindObstacleWithPriority(BubbleObstacle::kFirePriority));
}

// A run with nothing to place still uses up the level's turn: the counts go 0, then 0 although two
// are now wanted, then 2 once the flag is cleared.
TEST_F(FireBubblePlacementTest, NoBuffOrASecondRunPlacesNothing) {
  FillRows(0, 3, Color::Red);
  view->ClearFireFlag();
  RunPlacement();
  EXPECT_TRUE(Fires().empty()) << "no buff";
  Buff(2);
  RunPlacement();
  EXPECT_TRUE(Fires().empty()) << "the level's placement already ran";
  view->ClearFireFlag();
  RunPlacement();
  EXPECT_EQ(Fires().size(), 2u);
}

// Three fires are wanted on two touching bubbles. The first takes one and rules out the other, so
// 3 - 1 = 2 are left over.
TEST_F(FireBubblePlacementTest, FiresWithoutABubbleLeftToTakeAreNotPlaced) {
  LogCapture logs;
  Place(0, 4, {Color::Red});
  Place(0, 5, {Color::Red});  // the first target takes its neighbour out of the running
  Buff(3);
  view->ClearFireFlag();
  RunPlacement();
  EXPECT_EQ(Fires().size(), 1u);
  EXPECT_EQ(logs.Count(engine::LogLevel::Warning), 2) << "one warning for each fire left over";
  int fireObjects = 0;
  // Walks the container's objects instead of the cells, to find fires that got no cell. Objects
  // already being destroyed may still be listed and are passed over.
  for (const auto& child : view->bubblesContainer()->children()) {
    const Bubble* b = child->GetComponent<Bubble>();
    if (b && !child->IsDestroying() && b->FindObstacleWithPriority(BubbleObstacle::kFirePriority)) ++fireObjects;
  }
  EXPECT_EQ(fireObjects, 1) << "no fire bubble is left lying at the launcher";
}

}  // namespace
}  // namespace bubble::test
