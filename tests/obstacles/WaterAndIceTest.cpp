// Water creeping after a quiet round (one new water per row, sideways before downwards) and ice
// rings jumping to a neighbour when a plain hit strikes their bubble.

#include <gtest/gtest.h>

#include <set>

#include "board/Bubble.h"
#include "board/GameView.h"
#include "engine/GameObject.h"
#include "obstacles/BubbleObstacle.h"
#include "obstacles/WaterObstacleManager.h"
#include "tests/fixtures/FlightFixture.h"

namespace bubble::test {
namespace {

using Kind = BubbleModel::SpecialEffectType;
constexpr int kWaterPriority = 5;
constexpr int kIcePriority = 6;

class WaterAndIceTest : public FlightFixture {
 protected:
  Bubble* PlaceKinds(int row, int col, std::vector<Kind> kinds, std::vector<Color> colors = {Color::Red}) {
    BubbleModel m = Model(std::move(colors));
    m.specialEffectTypes = std::move(kinds);
    return view->CreateBubbleAtCell(row, col, m);
  }
  static bool Watered(const Bubble* b) { return b && b->FindObstacleWithPriority(kWaterPriority); }
  static bool Iced(const Bubble* b) { return b && b->FindObstacleWithPriority(kIcePriority); }
  // The cells (row, column) that hold water.
  std::set<std::pair<int, int>> WaterCells() const {
    std::set<std::pair<int, int>> cells;
    for (int row = 0; row <= view->lastBusyRow(); ++row)
      for (int col = 0; col < view->colCount(); ++col)
        if (Watered(view->GetBubbleAtCell(row, col))) cells.emplace(row, col);
    return cells;
  }
  void Spread() { view->waterObstacleManager->Spread(); }
};

using Cells = std::set<std::pair<int, int>>;

struct WaterCase {
  const char* name;
  std::vector<std::pair<int, int>> plain;   // plain bubbles
  std::vector<std::pair<int, int>> water;   // water bubbles
  std::vector<std::pair<int, int>> stones;  // bubbles that take no water
  Cells gained;                             // cells that gain water in one step
};

TEST_F(WaterAndIceTest, WaterCreepsOneBubblePerRowSidewaysBeforeDownwards) {
  const WaterCase cases[] = {
      {"an empty board", {}, {}, {}, {}},
      {"no water", {{0, 4}, {0, 5}}, {}, {}, {}},
      {"the left side when the right is empty", {{0, 3}}, {{0, 4}}, {}, {{0, 3}}},
      {"the right side first", {{0, 3}, {0, 5}}, {{0, 4}}, {}, {{0, 5}}},
      {"down to the lower right when both sides are taken", {{1, 4}, {1, 3}}, {{0, 4}}, {{0, 3}, {0, 5}}, {{1, 4}}},
      {"down to the lower left when the lower right is empty", {{1, 3}}, {{0, 4}}, {}, {{1, 3}}},
      {"nothing down while the row below holds water", {{1, 4}}, {{0, 4}, {1, 0}}, {{0, 3}, {0, 5}}, {}},
      {"only the leftmost water bubble of a row passes on", {{0, 1}, {0, 8}}, {{0, 2}, {0, 7}}, {}, {{0, 1}}},
      {"each row passes one, from the bottom up", {{0, 1}, {1, 1}}, {{0, 2}, {1, 2}}, {}, {{0, 1}, {1, 1}}},
      // Row 1 is odd: the lower right of (1, 10) is (2, 11), off the board; clamped it is (2, 10),
      // the lower left.
      {"the lower right clamped at the right wall", {{2, 10}}, {{1, 10}}, {{1, 9}}, {{2, 10}}},
  };
  for (const WaterCase& c : cases) {
    SCOPED_TRACE(c.name);
    view->ClearBubbles();
    for (auto [row, col] : c.plain) Place(row, col, {Color::Blue});
    for (auto [row, col] : c.water) PlaceKinds(row, col, {Kind::Water});
    for (auto [row, col] : c.stones) PlaceKinds(row, col, {Kind::Stone}, {Color::Random});
    Cells before = WaterCells();
    Spread();
    Cells gained;
    for (const auto& cell : WaterCells())
      if (!before.count(cell)) gained.insert(cell);
    EXPECT_EQ(gained, c.gained);
  }
}

TEST_F(WaterAndIceTest, WaterNeverReachesRowsScrolledOutOfView) {
  Place(0, 3, {Color::Blue});
  PlaceKinds(0, 4, {Kind::Water});
  view->viewportTop = view->GetCellCenterWorldPosition(0, 4).y - 0.1f;  // row 0 above the view
  Spread();
  EXPECT_FALSE(Watered(view->GetBubbleAtCell(0, 3)));
}

TEST_F(WaterAndIceTest, OnlyAQuietRoundMakesTheWaterCreep) {
  for (bool quiet : {true, false}) {
    SCOPED_TRACE(quiet ? "a shot that sticks" : "a shot that matches");
    view->ClearBubbles();
    PlaceKinds(0, 0, {Kind::Water}, {Color::Green});
    Bubble* dry = Place(0, 1, {Color::Green});
    Place(0, 5, {Color::Red});
    Place(0, 6, {Color::Red});
    view->round.blastFlag = false;
    view->round.colorMatchFlag = false;
    LandAt(1, 5, {quiet ? Color::Blue : Color::Red});
    ASSERT_NE(FramesUntilStop(), -1);
    view->StartRoutine(view->AdjustBoardPosition());
    StepFrames(120);
    EXPECT_EQ(Watered(dry), quiet);
  }
}

TEST_F(WaterAndIceTest, AMatchedIcedBubbleStaysAndItsRingJumpsToTheLeft) {
  engine::Handle<Bubble> iced(PlaceKinds(0, 5, {Kind::IceRing}));
  Place(0, 6, {Color::Red});
  Bubble* left = Place(0, 4, {Color::Blue});
  LandAt(1, 5, {Color::Red});
  ASSERT_NE(FramesUntilStop(), -1);
  StepFrames(40);
  EXPECT_TRUE(view->round.iceSpreadEndFlag);
  ASSERT_FALSE(Gone(iced));
  EXPECT_EQ(iced->bubbleModel().colors, std::vector<Color>{Color::Red});
  EXPECT_FALSE(Iced(iced.get()));
  EXPECT_TRUE(Iced(left));
  EXPECT_EQ(view->GetBubbleAtCell(0, 6), nullptr) << "the plain red popped";
}

TEST_F(WaterAndIceTest, ARingFindsTheFirstNeighbourThatTakesIt) {
  // Left (0, 4) has an emptied list, right (0, 6) never had one: the ring goes right.
  Bubble* iced = PlaceKinds(0, 5, {Kind::IceRing});
  Bubble* emptied = PlaceKinds(0, 4, {Kind::Water}, {Color::Blue});
  emptied->TakeHit(MakeShot({Color::Blue}), SuperPower::None);  // the water washes off
  ASSERT_TRUE(emptied->obstacles() && emptied->obstacles()->empty());
  Bubble* fresh = Place(0, 6, {Color::Blue});
  iced->TakeHit(MakeShot({Color::Green}), SuperPower::None);
  StepFrames(40);
  EXPECT_FALSE(Iced(emptied));
  EXPECT_TRUE(Iced(fresh));
  EXPECT_FALSE(Iced(iced));
}

TEST_F(WaterAndIceTest, ARingWithNowhereToGoStaysAndTheRoundGoesOn) {
  Bubble* iced = PlaceKinds(0, 5, {Kind::IceRing});
  PlaceKinds(0, 4, {Kind::Diamond}, {Color::Random});  // priority 4: no ice on it
  iced->TakeHit(MakeShot({Color::Green}), SuperPower::None);
  EXPECT_TRUE(view->round.iceSpreadEndFlag);
  EXPECT_TRUE(Iced(iced));
}

TEST_F(WaterAndIceTest, ARingLandingOnARingedBubbleVanishesAndLeavesOneRing) {
  // The left neighbour qualifies through its chain and already has a ring.
  Bubble* iced = PlaceKinds(0, 5, {Kind::IceRing});
  Bubble* left = PlaceKinds(0, 4, {Kind::Chain, Kind::IceRing}, {Color::Blue});
  iced->TakeHit(MakeShot({Color::Green}), SuperPower::None);
  StepFrames(40);
  int rings = 0;
  left->ForEachObstacle([&rings](BubbleObstacle& o) { rings += o.priority == kIcePriority; });
  EXPECT_EQ(rings, 1);
  EXPECT_FALSE(Iced(iced));
  EXPECT_TRUE(view->round.iceSpreadEndFlag);
}

TEST_F(WaterAndIceTest, TheRoundWaitsForTheLastOfSeveralMovingRings) {
  // Two rings on their way in one round: the first arrival must not end the wait.
  Bubble* a = PlaceKinds(0, 2, {Kind::IceRing});
  Place(0, 1, {Color::Blue});
  Bubble* b = PlaceKinds(0, 8, {Kind::IceRing});
  Place(0, 7, {Color::Blue});
  a->TakeHit(MakeShot({Color::Green}), SuperPower::None);
  StepFrames(6);
  b->TakeHit(MakeShot({Color::Green}), SuperPower::None);
  StepFrames(15);  // the first ring (0.3 s) has arrived, the second has not
  ASSERT_TRUE(Iced(view->GetBubbleAtCell(0, 1)));
  ASSERT_FALSE(Iced(view->GetBubbleAtCell(0, 7)));
  EXPECT_FALSE(view->round.iceSpreadEndFlag) << "the second ring is still on its way";
  StepFrames(10);
  EXPECT_TRUE(Iced(view->GetBubbleAtCell(0, 7)));
  EXPECT_TRUE(view->round.iceSpreadEndFlag);
}

}  // namespace
}  // namespace bubble::test
