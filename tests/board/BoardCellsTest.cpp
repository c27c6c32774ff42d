// The grid's cell table: each cell's summary follows every change to its bubble, a bubble deleted
// in its cell leaves the cell empty, a bubble leaves the cell that holds it wherever it stands,
// and the drop finds the bubbles under the container that no cell holds.

#include <algorithm>
#include <functional>

#include "engine/Rigidbody2D.h"
#include "obstacles/BubbleObstacle.h"
#include "tests/fixtures/BoardFixture.h"

namespace bubble::test {
namespace {

using CellsTest = BoardFixture;

// The cell's summary says what the bubble itself says now.
void ExpectSummaryOf(const BoardCells::Cell& cell, const Bubble& b) {
  ASSERT_EQ(cell.bubble, &b);
  EXPECT_EQ(cell.object, b.gameObject());
  const auto& colors = b.bubbleModel().colors;
  EXPECT_EQ(cell.summary.colorMask, b.bubbleModel().colorMask());
  std::vector<int> staged, expected;
  for (std::uint8_t v : cell.summary.staged)
    if (v != 0) staged.push_back(v);
  for (BubbleModel::Color c : colors)
    if (c != BubbleModel::Color::Random) expected.push_back(static_cast<int>(c));
  std::sort(staged.begin(), staged.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(staged, expected);
  EXPECT_EQ(cell.Has(BoardCells::kObstacles), b.obstacles() && !b.obstacles()->empty());
  EXPECT_EQ(cell.Has(BoardCells::kPiece), b.coinFlag() || b.hammerFlag());
  EXPECT_EQ(cell.Has(BoardCells::kScorpion), b.scorpionFlag());
  EXPECT_FALSE(cell.Has(BoardCells::kOddColors));
}

TEST_F(CellsTest, TheSummaryFollowsEveryChangeToItsBubble) {
  auto attach = [this](Bubble& b, int priority) {
    auto* o = world.CreateObject("Obstacle")->AddComponent<BubbleObstacle>();
    o->priority = priority;
    b.AttachObstacle(o);
    return o;
  };
  struct Case {
    const char* what;
    std::vector<Color> start;
    std::function<void(Bubble&)> change;
  };
  const Case cases[] = {
      {"one colour to another", {Color::Red}, [](Bubble& b) { b.ChangeToColors({Color::Blue}); }},
      {"one colour to two", {Color::Red}, [](Bubble& b) { b.ChangeToColors({Color::Green, Color::Yellow}); }},
      {"two colours to one", {Color::Red, Color::Blue}, [](Bubble& b) { b.ChangeToColors({Color::Orange}); }},
      {"two colours to two", {Color::Red, Color::Blue}, [](Bubble& b) { b.ChangeToColors({Color::Purple, Color::Red}); }},
      {"a new model", {Color::Red}, [](Bubble& b) { b.SetBubbleModel(Model({Color::Yellow, Color::Yellow})); }},
      {"a diamond", {Color::Red}, [](Bubble& b) { b.ChangeToDiamond(); }},
      {"an obstacle comes", {Color::Red}, [&attach](Bubble& b) { attach(b, 1); }},
      {"the last obstacle goes", {Color::Red},
       [&attach](Bubble& b) { b.RemoveObstacleFromList(attach(b, 1)); }},
      {"a coin", {Color::Red}, [](Bubble& b) { b.SetCoinFlag(true); }},
      {"a hammer, then none", {Color::Red}, [](Bubble& b) { b.SetHammerFlag(true); b.SetHammerFlag(false); }},
      {"a critter", {Color::Red}, [](Bubble& b) { b.SetScorpionFlag(true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    view->ClearBubbles();
    view->stagingColorCounts.fill(0);
    Bubble* b = Place(3, 4, c.start);
    c.change(*b);
    ExpectSummaryOf(view->bubbleRows.At(3, 4), *b);
    // Leaving the cell takes away the colours the bubble holds now, not those it came with.
    const std::vector<Color> now = b->bubbleModel().colors;
    view->RemoveBubbleFromCell(b);
    for (int color = BubbleModel::kFirstRealColor; color <= BubbleModel::kLastRealColor; ++color)
      EXPECT_EQ(view->stagingColorCounts[static_cast<std::size_t>(color)],
                std::count(c.start.begin(), c.start.end(), Color(color)) - std::count(now.begin(), now.end(), Color(color)))
          << "colour " << color;
    StepFrames(1);
  }
}

TEST_F(CellsTest, ABubbleDeletedInItsCellLeavesTheCellEmpty) {
  Bubble* kept = Place(0, 0, {Color::Blue});
  Bubble* gone = Place(0, 1, {Color::Red});
  world.Destroy(gone->gameObject());
  EXPECT_EQ(view->GetBubbleAtCell(0, 1), gone) << "held until it is deleted at the end of the frame";
  StepFrames(1);
  EXPECT_EQ(view->GetBubbleAtCell(0, 1), nullptr);
  EXPECT_EQ(view->bubbleRows.At(0, 1).object, nullptr);
  EXPECT_EQ(view->bubbleRows[0].count, 2) << "the count is the cell writer's, as before";
  EXPECT_EQ(view->GetBubbleAtCell(0, 0), kept);
  // The drop reads the emptied cell as empty.
  EXPECT_TRUE(view->FindDropBubbles().empty());
}

TEST_F(CellsTest, ABubbleLeavesTheCellThatHoldsItWhereverItStands) {
  Bubble* pulled = Place(2, 3, {Color::Red});
  Bubble* other = Place(5, 5, {Color::Blue});
  // Pulled away over another bubble's cell (a black hole's pull, a boss stage's fly-in).
  pulled->gameObject()->SetPosition(other->gameObject()->position());
  pulled->DestroySelf();
  EXPECT_EQ(view->GetBubbleAtCell(2, 3), nullptr);
  EXPECT_EQ(view->GetBubbleAtCell(5, 5), other);
  EXPECT_EQ(view->bubbleRows[2].count, 0);
  EXPECT_EQ(Count(Color::Red), 0);
  EXPECT_EQ(Count(Color::Blue), 1);
}

TEST_F(CellsTest, TheDropFindsStraysWhateverTheOrderOfTheContainersChildren) {
  FillRows(0, 0, Color::Blue);
  Bubble* low = Place(3, 3, {Color::Green});   // hangs from nothing
  Bubble* held = Place(1, 4, {Color::Green});  // hangs from row 0
  // Two bubbles under the container in no cell: one over an empty cell, one over a held cell.
  Bubble* stray = Place(6, 6, {Color::Red});
  view->RemoveBubbleFromCell(stray);
  Bubble* covered = Place(6, 7, {Color::Red});
  view->RemoveBubbleFromCell(covered);
  covered->gameObject()->SetPosition(held->gameObject()->position());
  // Out of the cells' order: held and dropped bubbles first among the children, a falling one,
  // a body and a destroyed one too.
  held->gameObject()->SetAsFirstSibling();
  low->gameObject()->SetAsFirstSibling();
  Bubble* falling = Place(8, 1, {Color::Red});
  view->RemoveBubbleFromCell(falling);
  falling->dropFlag = true;
  Bubble* body = Place(8, 3, {Color::Red});
  view->RemoveBubbleFromCell(body);
  body->gameObject()->AddComponent<engine::Rigidbody2D>();
  Bubble* popped = Place(8, 5, {Color::Red});
  view->RemoveBubbleFromCell(popped);
  world.Destroy(popped->gameObject());

  EXPECT_EQ(view->FindDropBubbles(), (std::vector<Bubble*>{low, stray}));
}

}  // namespace
}  // namespace bubble::test
