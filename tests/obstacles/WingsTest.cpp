// Winged bubbles cut off by a drop: the free cells they may land in, and the flight itself (fall,
// flaps, the flight to a cell, the landing that takes the wings off), on the seeded generator.

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "board/Bubble.h"
#include "board/GameView.h"
#include "core/common/MathHelper.h"
#include "core/resources/AnimationEvent.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Rigidbody2D.h"
#include "obstacles/BubbleObstacle.h"
#include "obstacles/FlyController.h"
#include "obstacles/WingsObstacle.h"
#include "tests/fixtures/FlightFixture.h"

namespace bubble::test {
namespace {

using Kind = BubbleModel::SpecialEffectType;
using Cells = std::set<std::pair<int, int>>;

// Time enough for the fall, the flight and the landing (0.7 s + 2 s).
constexpr int kFlightFrames = 170;

// Puts every test on the same random sequence and a full sound budget. Tests place bubbles, run
// BubbleDrop or the landing scan, then step frames and read the round's flags and the board.
class WingsTest : public FlightFixture {
 protected:
  WingsTest() {
    // The generator is shared by the whole process, so without a fresh seed a test's landing
    // choices would depend on the tests that ran before it.
    engine::Random::Shared().Seed(7);
    view->InitSoundClampCount();
  }
  Bubble* PlaceWinged(int row, int col, Color color = Color::Red) {
    BubbleModel m = Model({color});
    m.specialEffectTypes = {Kind::Wings};
    return view->CreateBubbleAtCell(row, col, m);
  }
  static bool Winged(const Bubble* b) { return b->FindObstacleWithPriority(BubbleObstacle::kWingsPriority); }
  Cells EndCells() const {
    Cells cells;
    // Landing cells keep the row in x and the column in y. LocateBubble returns them the other way
    // round, so the two must not be compared without swapping.
    for (Vector2Int c : view->obstacles.wingsEndList) cells.insert({c.x, c.y});
    return cells;
  }
  // Whether a cell is a landing cell by the scan's rule: empty, and in row 0 or right below a
  // bubble (lower left or lower right).
  bool BelowABubbleOrInRowZero(int row, int col) const {
    if (view->GetBubbleAtCell(row, col)) return false;
    if (row == 0) return true;
    // Directions 4 and 5 point downwards. A cell lying in direction 4 from a bubble finds that
    // bubble in its own direction 1, and one in direction 5 finds it in direction 2.
    for (int dir : {4, 5}) {
      // The cells above: the upper neighbours in directions 1 and 2.
      const Vector2Int up = GameView::GetNeighborRC(row, col, dir == 4 ? 1 : 2);
      // The neighbour lookup can return a cell outside the board, so the range is checked before
      // the cell is read.
      if (up.x >= 0 && up.y >= 0 && up.y < view->colCount() && view->GetBubbleAtCell(up.x, up.y)) return true;
    }
    return false;
  }
};

// The scan may return more cells than there are wings, so the list is checked for a minimum size,
// for duplicates through the set, and for cells that are on the board and free.
TEST_F(WingsTest, LandingCellsLieInRowZeroOrBelowTheLowestBubblesAndWidenWhenShort) {
  struct Case {
    const char* name;
    bool emptyBoard;
    int wings;
  };
  const Case cases[] = {
      {"a few below the board", false, 2},
      {"more than the first scan gives", false, 30},
      {"an empty board: row 0", true, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view->ClearBubbles();
    if (!c.emptyBoard) {
      FillRows(0, 1, Color::Blue);
      Place(2, 4, {Color::Green});  // the lowest busy row
    }
    view->FindEmptyBubbleRowsPos(c.wings);
    const auto& ends = view->obstacles.wingsEndList;
    EXPECT_GE(static_cast<int>(ends.size()), c.wings);
    EXPECT_EQ(EndCells().size(), ends.size()) << "each cell once";
    for (Vector2Int cell : ends) {
      EXPECT_TRUE(cell.y >= 0 && cell.y < view->colCount());
      EXPECT_EQ(view->GetBubbleAtCell(cell.x, cell.y), nullptr);
    }
    for (Vector2Int cell : ends) {
      if (c.emptyBoard) {
        EXPECT_EQ(cell.x, 0);
      }
      // The strict placement rule is checked only for the small request. With 30 wings the search
      // widens, and a cell need not then touch a bubble above it.
      if (c.wings <= 2) {
        EXPECT_TRUE(BelowABubbleOrInRowZero(cell.x, cell.y)) << cell.x << "," << cell.y;
      }
    }
  }
}

TEST_F(WingsTest, NeedlessCellsAreRemovedWhereTheHalfChanceWalkStops) {
  std::vector<Vector2Int> cells{{3, 0}, {3, 1}, {3, 2}};
  // First removal: go on (0.7), stop at the second cell (0.2); second: stop at once (0.1).
  engine::Random::Shared().ScriptFloats({0.7f, 0.2f, 0.1f});
  view->RemoveNeedlessPos(cells, 1);
  // Traced: 0.7 passes (3, 0) and 0.2 removes (3, 1), then 0.1 removes (3, 0) at once, which
  // leaves (3, 2). With a target of 5 the single cell is already fewer than wanted, so the list
  // stays as it is.
  EXPECT_EQ(cells, (std::vector<Vector2Int>{{3, 2}}));
  view->RemoveNeedlessPos(cells, 5);
  EXPECT_EQ(cells.size(), 1u) << "nothing to remove";
}

TEST_F(WingsTest, ACutOffWingedBubbleFliesBackToAFreeCellAndLosesItsWings) {
  FillRows(0, 0, Color::Blue);
  // Row 1 is empty: row 2 hangs from nothing.
  std::vector<engine::Handle<Bubble>> plain;
  for (int col : {1, 2, 6, 7}) plain.emplace_back(Place(2, col, {Color::Green}));
  // A handle rather than a plain pointer, so that Gone can still be asked after the flight whether
  // the bubble survived.
  engine::Handle<Bubble> winged(PlaceWinged(2, 4));
  const int scoreBefore = score->CurrentScore();

  view->BubbleDrop();
  // Five bubbles are cut off but only the four plain ones are scored; counting the winged one
  // would give the score for five.
  EXPECT_EQ(score->CurrentScore() - scoreBefore, MathHelper::GetScoreByDrop(4)) << "the winged one is not dropped";
  EXPECT_EQ(Plays("drop"), 0) << "four dropped: no praise";
  EXPECT_FALSE(view->round.flyEndFlag);
  // Taken straight after the drop, before any frame runs, so the final cell can be compared with
  // the choices offered at take-off.
  const Cells landing = EndCells();
  ASSERT_FALSE(landing.empty());

  StepFrames(kFlightFrames);
  for (const auto& b : plain) EXPECT_TRUE(b->dropFlag) << "falling";
  ASSERT_FALSE(Gone(winged));
  EXPECT_TRUE(view->round.flyEndFlag) << "the round goes on once it has landed";
  EXPECT_FALSE(Winged(winged.get()));
  const Vector2Int at = view->LocateBubble(winged->gameObject());
  // LocateBubble gives the column in x and the row in y, hence the swapped arguments here and in
  // the lookup in landing.
  EXPECT_EQ(view->GetBubbleAtCell(at.y, at.x), winged.get()) << "it holds its cell";
  EXPECT_EQ(landing.count({at.y, at.x}), 1u) << "one of the landing cells";
  EXPECT_EQ(at.y, 1) << "below row 0, the only row left";
  // After landing it has to be an ordinary resting bubble again: no rigid body left to move it,
  // and its collider switched on.
  EXPECT_EQ(winged->gameObject()->GetComponent<engine::Rigidbody2D>(), nullptr);
  EXPECT_TRUE(winged->collider()->enabled());
  EXPECT_EQ(Plays("Obstacle/wings_change"), 1);
  EXPECT_GE(Plays("Obstacle/wings_fly"), 1) << "the beetle flaps";
}

TEST_F(WingsTest, TwoWingedBubblesLandInTwoCells) {
  Place(0, 5, {Color::Blue});
  engine::Handle<Bubble> a(PlaceWinged(3, 2));
  engine::Handle<Bubble> b(PlaceWinged(3, 8));
  view->BubbleDrop();
  StepFrames(kFlightFrames);
  ASSERT_FALSE(Gone(a) || Gone(b));
  const Vector2Int ca = view->LocateBubble(a->gameObject());
  const Vector2Int cb = view->LocateBubble(b->gameObject());
  // Both bubbles hang from nothing and take off in the same drop, so this fails if one landing
  // cell is handed out twice.
  EXPECT_NE(ca, cb);
  EXPECT_EQ(view->GetBubbleAtCell(ca.y, ca.x), a.get());
  EXPECT_EQ(view->GetBubbleAtCell(cb.y, cb.x), b.get());
  EXPECT_TRUE(view->round.flyEndFlag);
}

TEST_F(WingsTest, NoWingedBubbleFliesInARoundInWhichTheBossWasHit) {
  Place(0, 5, {Color::Blue});
  engine::Handle<Bubble> winged(PlaceWinged(0, 3));
  // With this flag set even a bubble in row 0 falls. The winged one gets no FlyController and
  // flyEndFlag stays true, so the round does not wait for a landing.
  view->boss.bossHitFlag = true;  // every bubble drops
  view->BubbleDrop();
  EXPECT_TRUE(view->round.flyEndFlag);
  EXPECT_EQ(winged->gameObject()->GetComponent<FlyController>(), nullptr);
  StepFrames(kFlightFrames);
  EXPECT_EQ(view->lastBusyRow(), -1);
  view->boss.bossHitFlag = false;
}

TEST_F(WingsTest, AWingedBubbleThatGoesInFlightDoesNotHoldTheRound) {
  Place(0, 5, {Color::Blue});
  engine::Handle<Bubble> winged(PlaceWinged(3, 2));
  view->BubbleDrop();
  // One second is well short of the whole flight, so the bubble is still in the air when it is
  // destroyed.
  StepFrames(60);
  ASSERT_FALSE(view->round.flyEndFlag);
  world.Destroy(winged->gameObject());
  StepFrames(1);
  EXPECT_TRUE(view->round.flyEndFlag);
  // The count must come down when a flying bubble disappears as well as when it lands, or the
  // round would wait for a landing that cannot happen.
  EXPECT_EQ(view->obstacles.flyingCount, 0);
}

TEST_F(WingsTest, TwelveFlapsInARoundPlayTheWingSoundTenTimes) {
  Place(0, 5, {Color::Blue});
  Bubble* winged = PlaceWinged(3, 2);
  auto* wings = dynamic_cast<WingsObstacle*>(winged->FindObstacleWithPriority(BubbleObstacle::kWingsPriority));
  ASSERT_NE(wings, nullptr);
  AnimationEvent* relay = wings->beetleEvent.get();
  ASSERT_NE(relay, nullptr) << "the beetle carries the flaps' relay";
  view->BubbleDrop();
  // The relay is triggered directly and no frame is stepped, so exactly twelve flaps arrive, of
  // which ten sound. Plays keeps counting across rounds, which is why one more flap after the
  // refill makes 11.
  for (int i = 0; i < 12; ++i) relay->OnAnimationEventTrigger();
  EXPECT_EQ(Plays("Obstacle/wings_fly"), 10);
  view->InitSoundClampCount();
  relay->OnAnimationEventTrigger();
  EXPECT_EQ(Plays("Obstacle/wings_fly"), 11) << "the next round has its own budget";
}

}  // namespace
}  // namespace bubble::test
