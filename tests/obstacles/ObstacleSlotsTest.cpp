// The board reaches an obstacle kind only through BubbleObstacle's slots: a kind that answers a
// slot changes the play without the board naming it.

#include <gtest/gtest.h>

#include "board/Bubble.h"
#include "board/GameView.h"
#include "obstacles/BubbleObstacle.h"
#include "tests/fixtures/BoardFixture.h"

namespace bubble::test {
namespace {

// A kind that keeps its bubble out of the colour match, as slime does.
class MatchBlocker : public BubbleObstacle {
 public:
  bool BlocksColorMatch() const override { return true; }
};

class ObstacleSlotsTest : public BoardFixture {
 protected:
  void Block(Bubble* b) {
    auto* blocker = world.CreateObject("Blocker")->AddComponent<MatchBlocker>();
    blocker->priority = 1;
    ASSERT_TRUE(b->AttachObstacle(blocker));
  }
};

TEST_F(ObstacleSlotsTest, AKindThatBlocksTheMatchKeepsItsDirectNeighboursFromMatching) {
  // Row 1 is odd: the shot at (1, 5) touches (0, 5) and (0, 6); (0, 7) hangs beside (0, 6).
  for (bool blocked : {false, true}) {
    view->ClearBubbles();
    Bubble* a = Place(0, 5, {Color::Red});
    Bubble* b = Place(0, 6, {Color::Red});
    Place(0, 7, {Color::Red});
    if (blocked) {
      Block(a);
      Block(b);
    }
    Bubble* shot = Place(1, 5, {Color::Red});
    const auto rings = view->FindNewColorMatchedBubbles(shot, 1, 5);
    ASSERT_TRUE(rings.has_value());
    EXPECT_EQ(rings->empty(), blocked) << (blocked ? "every direct match is blocked" : "three reds match");
  }
}

}  // namespace
}  // namespace bubble::test
