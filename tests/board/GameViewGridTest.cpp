/*
 * Builds small boards of bubbles and checks that GameView's cells, row counts and colour counts
 * stay in step as bubbles are placed, moved and removed. Row 0 is the top row, rows grow
 * downwards, and odd rows are shifted right by half a cell. Bubbles go in through the fixture's
 * helpers or CreateBubbleAtCell, and each test then reads the grid back by cell, by position or by
 * neighbour direction. Staging counts tell how many bubbles carry a colour, either kept up by each
 * placement and removal or counted afresh by FixStagingColors. Lookups by position return the
 * column in x and the row in y.
 */
#include <gtest/gtest.h>

#include "board/Factory.h"
#include "board/GameViewHelper.h"
#include "core/levels/LevelModel.h"
#include "engine/Canvas.h"
#include "engine/CircleCollider2D.h"
#include "obstacles/BubbleObstacle.h"
#include "tests/fixtures/BoardFixture.h"

namespace bubble::test {
namespace {

using GridTest = BoardFixture;

// Odd rows stick out by one radius, so the grid is 2 * 11 + 1 = 23 radii wide, and fitting
// 10.79157 units limits the radius to about 0.4692. The bottom edge lies 3.4 units below the
// camera's lower border, because the orthographic size is half the visible height.
TEST_F(GridTest, TheBoardFindsItsPartsWhenCreated) {
  ASSERT_NE(view, nullptr);
  EXPECT_NE(view->emitter(), nullptr);
  EXPECT_EQ(view->emitter()->gameView.get(), view);
  ASSERT_NE(view->board(), nullptr);
  EXPECT_EQ(view->board()->gameView(), view);
  ASSERT_NE(view->bubblesContainer(), nullptr);
  EXPECT_EQ(view->bubblesContainer()->name(), "Bubbles");
  EXPECT_EQ(view->colCount(), 11);
  // The grid's width fits the 10.79157 units that the camera fit keeps visible.
  EXPECT_LE(2 * view->bubbleRadius() * 11 + view->bubbleRadius(), 10.79157f);
  ASSERT_NE(view->backgroundCanvas.get(), nullptr);
  EXPECT_EQ(view->backgroundCanvas->sortingOrder(), GameView::BACKGROUND_SORTING_ORDER);
  ASSERT_NE(view->bottomEdge.get(), nullptr);
  EXPECT_FLOAT_EQ(view->bottomEdge->localPosition().y, -(engine::Camera::kDefaultOrthographicSize + 3.4f));
  EXPECT_FLOAT_EQ(view->viewportTop, 8.2f);
  EXPECT_FLOAT_EQ(view->viewportBottom, -9.6f);
}

TEST_F(GridTest, AnEmptyBoardHasNoStagedColours) {
  EXPECT_EQ(view->lastBusyRow(), -1);
  // The answer has to come from the empty grid, not from this stale number.
  view->stagingColorCounts[1] = 3;  // left over from an earlier count
  EXPECT_FALSE(view->HasStagedColoredBubbles());
  EXPECT_EQ(view->GetBubbleAtCell(0, 0), nullptr);
  // A row past the end of the list reads as an empty cell instead of running out of range.
  EXPECT_EQ(view->GetBubbleAtCell(40, 5), nullptr);
}

TEST_F(GridTest, StoringFarDownAppendsEmptyRows) {
  FillRows(0, 19, Color::Blue);
  ASSERT_EQ(view->rowCount(), 20);
  Bubble* b = Place(25, 3, {Color::Red});
  EXPECT_EQ(view->rowCount(), 26);
  // Rows 20 to 24 exist only to reach row 25, so they must count no bubbles, and the row list
  // grows to 26.
  for (int row = 20; row < 25; ++row) EXPECT_EQ(view->bubbleRows[static_cast<std::size_t>(row)].count, 0);
  EXPECT_EQ(view->GetBubbleAtCell(25, 3), b);
  EXPECT_EQ(view->lastBusyRow(), 25);
}

TEST_F(GridTest, PlacedBubblesSitAtTheirCellCentresAndLocateBack) {
  // Moving the board makes local and world positions differ, so a mix-up of the two would show in
  // the checks below.
  view->board()->gameObject()->SetLocalPosition({-5.3935f, 1.25f});
  for (auto [row, col] : {std::pair{0, 0}, {0, 10}, {1, 0}, {1, 10}, {6, 5}, {7, 5}}) {
    Bubble* b = Place(row, col, {Color::Green});
    engine::GameObject* o = b->gameObject();
    EXPECT_EQ(o->parent(), view->bubblesContainer());
    const engine::Vec2 centre = view->GetCellCenterWorldPosition(row, col);
    EXPECT_NEAR(o->position().x, centre.x, 1e-4f);
    EXPECT_NEAR(o->position().y, centre.y, 1e-4f);
    EXPECT_EQ(view->LocateBubble(o), (Vector2Int{col, row}));
    const engine::Vec2 local = view->GetCellCenterLocalPosition(row, col);
    EXPECT_NEAR(local.x, o->localPosition().x, 1e-4f);
    EXPECT_NEAR(local.y, o->localPosition().y, 1e-4f);
  }
  view->ClearTempObj();
  EXPECT_FALSE(view->tempObj);
}

// The view's own lookup holds the row at 0 or more and the column between 0 and 10, while the row
// has no upper bound. The side checks use y = -r, the centre line of row 0, so that only the
// column is out of range.
TEST_F(GridTest, ClampedLookupKeepsEveryPositionOnTheGrid) {
  engine::GameObject* board = view->board()->gameObject();
  board->SetLocalPosition({-5.3935f, 0.f});
  const float r = view->bubbleRadius();
  EXPECT_EQ(view->LocateBubble(engine::Vec2{0.f, 3.f}).y, 0) << "above the grid";
  EXPECT_EQ(view->LocateBubble(engine::Vec2{-9.f, -r}).x, 0) << "left of column 0";
  EXPECT_EQ(view->LocateBubble(engine::Vec2{9.f, -r}).x, 10) << "right of the last column";
  EXPECT_EQ(view->LocateBubble(engine::Vec2{0.f, -200.f}).y,
            GameViewHelper::LocateBubble(engine::Vec2{0.f, -200.f}, board, r).y) << "no lower limit";
}

TEST_F(GridTest, StagingCountsFollowPlacementAndRemoval) {
  Bubble* blue = Place(0, 0, {Color::Blue});
  // A bubble with two colours adds one to each colour but only one to its row.
  Bubble* pair = Place(0, 1, {Color::Red, Color::Yellow});
  EXPECT_EQ(Count(Color::Blue), 1);
  EXPECT_EQ(Count(Color::Red), 1);
  EXPECT_EQ(Count(Color::Yellow), 1);
  EXPECT_EQ(view->stagingColors(), (std::vector<Color>{Color::Blue, Color::Red, Color::Yellow}));
  EXPECT_EQ(view->bubbleRows[0].count, 2);

  // A bubble over another, and null into an empty cell, change nothing.
  Bubble* other = view->CreateBubbleAtCell(5, 5, Model({Color::Purple}));
  view->SetBubbleAtCell(0, 0, other, false, true);
  EXPECT_EQ(view->bubbleRows[0].count, 2);
  EXPECT_EQ(Count(Color::Blue), 1);
  EXPECT_EQ(Count(Color::Purple), 1);
  view->SetBubbleAtCell(0, 7, nullptr, false, true);
  EXPECT_EQ(view->bubbleRows[0].count, 2);
  // Setting blue into its own cell again must not count it twice: removing the pair below takes
  // the row from 2 to 1.
  view->SetBubbleAtCell(0, 0, blue, false, true);

  view->RemoveBubbleFromCell(pair);
  EXPECT_EQ(view->GetBubbleAtCell(0, 1), nullptr);
  EXPECT_EQ(Count(Color::Red), 0);
  EXPECT_EQ(Count(Color::Yellow), 0);
  EXPECT_EQ(view->bubbleRows[0].count, 1);
  view->RemoveBubbleFromCell(pair);  // twice is harmless
  EXPECT_EQ(Count(Color::Red), 0);
  EXPECT_EQ(view->bubbleRows[0].count, 1);

  view->RemoveBubbleFromCell(blue);
  // The purple bubble in row 5 is still there, so the last busy row stays 5 until it goes too.
  EXPECT_EQ(view->lastBusyRow(), 5);
  view->RemoveBubbleFromCell(other);
  EXPECT_EQ(view->lastBusyRow(), -1);
  EXPECT_FALSE(view->HasStagedColoredBubbles());
}

// Removal finds the cell from the bubble's position, so it must also check that the cell really
// holds that bubble. Otherwise the second removal of the stray would empty cell (2, 3) and take
// one off the blue count.
TEST_F(GridTest, RemovingABubbleLeavesAnotherBubbleInItsCellAlone) {
  Bubble* sitting = Place(2, 3, {Color::Blue});
  Bubble* stray = Place(4, 4, {Color::Red});
  view->RemoveBubbleFromCell(stray);
  // The stray bubble has been taken out and now hangs over the cell of another one.
  stray->gameObject()->SetPosition(sitting->gameObject()->position());
  view->RemoveBubbleFromCell(stray);
  EXPECT_EQ(view->GetBubbleAtCell(2, 3), sitting);
  EXPECT_EQ(Count(Color::Blue), 1);
  EXPECT_EQ(view->bubbleRows[2].count, 1);
}

// Directions run anticlockwise from the right: 0 right, 1 up-right, 2 up-left, 3 left, 4
// down-left, 5 down-right. The diagonal columns depend on the row's parity: from (0, 0) down-left
// would be column -1, while from (1, 0) it is (2, 0).
TEST_F(GridTest, NeighboursStopAtTheEdgesOfTheGrid) {
  FillRows(0, 3, Color::Blue);
  struct Case {
    int row, col;
    std::vector<int> present;  // directions with a neighbour
  };
  const Case cases[] = {
      {0, 0, {0, 5}},                // top-left corner, even row
      {0, 10, {3, 4, 5}},            // top-right corner
      {1, 0, {0, 1, 2, 4, 5}},       // odd row, left edge
      {1, 10, {2, 3, 4}},            // odd row, right edge: nothing right of the last column
      {3, 5, {0, 1, 2, 3}},          // last row: nothing below
      {2, 5, {0, 1, 2, 3, 4, 5}},
  };
  for (const Case& c : cases) {
    std::vector<int> present;
    for (int dir = 0; dir < 6; ++dir)
      if (view->FindNeighbor(c.row, c.col, dir)) present.push_back(dir);
    EXPECT_EQ(present, c.present) << "cell " << c.row << "," << c.col;
    EXPECT_EQ(view->FindNeighbors(c.row, c.col).size(), c.present.size());
  }
  // One step down from row -1 is the filled row 0, but a start outside the grid must still give
  // null.
  EXPECT_EQ(view->FindNeighbor(-1, 3, 5), nullptr);
  EXPECT_EQ(view->FindNeighbor(view->GetBubbleAtCell(1, 4), 2), view->GetBubbleAtCell(0, 4));
}

// The list lookup uses the unclamped row -1 and finds nothing, whereas the single lookup clamps to
// row 0, so its step down-right lands in row 1. That is why two rows are filled.
TEST_F(GridTest, ABubbleAboveTheTopRowHasNoNeighbours) {
  FillRows(0, 1, Color::Blue);
  Bubble* shot = view->CreateBubbleAtCell(6, 0, Model({Color::Red}));
  // The shot leaves its cell first, so it can hang above the grid without being stored in it.
  view->RemoveBubbleFromCell(shot);
  const engine::Vec2 top = view->GetCellCenterWorldPosition(0, 4);
  shot->gameObject()->SetPosition({top.x, top.y + 1.5f * view->bubbleRadius()});
  EXPECT_EQ(GameViewHelper::LocateBubble(shot, view->boardObject(), view->bubbleRadius()).y, -1);
  EXPECT_TRUE(view->FindNeighbors(shot).empty());
  EXPECT_NE(view->FindNeighbor(shot, 5), nullptr) << "the clamped lookup uses row 0";
}

// The last busy row is 12, so nine rows reach up to row 4. The blue row 3 is left out, which gives
// 8 * 11 = 88 blue bubbles. The green and orange bubble adds to two colours but appears once in
// the returned list, for 89.
TEST_F(GridTest, FirstStagingCountTakesTheLowestNineRows) {
  FillRows(0, 2, Color::Purple);
  FillRows(3, 11, Color::Blue);
  Place(12, 0, {Color::Green, Color::Orange});
  std::vector<Bubble*> seen = view->FixStagingColors(true);
  EXPECT_EQ(Count(Color::Purple), 0);
  EXPECT_EQ(Count(Color::Blue), 8 * 11);  // rows 4 to 11
  EXPECT_EQ(Count(Color::Green), 1);
  EXPECT_EQ(Count(Color::Orange), 1);
  EXPECT_EQ(seen.size(), 8u * 11u + 1u);
}

TEST_F(GridTest, LaterStagingCountsStopAtTheFirstBubbleOffScreen) {
  FillRows(0, 14, Color::Purple);
  FillRows(15, 16, Color::Blue);
  engine::GameObject* board = view->board()->gameObject();
  // Row 16's centre on screen at -3, so the rows above climb past the top of the viewport.
  const float rowY = view->GetCellCenterWorldPosition(16, 0).y;
  // Shifting the board by the gap between -3 and the row's present height puts row 16 at -3 and
  // keeps x as it was.
  board->SetLocalPosition({board->localPosition().x, board->localPosition().y + (-3.f - rowY)});
  std::vector<Bubble*> seen = view->FixStagingColors(false);
  EXPECT_EQ(Count(Color::Blue), 22);
  const float d = GameViewHelper::GetRowDistance(view->bubbleRadius());
  int rowsOnScreen = 0;
  // Works out the expected rows by geometry instead of asking the view. A bubble still counts
  // while its lower edge is at or below the viewport's top, so a partly visible row is included;
  // column 0 can stand for its row, as all its cells share one height.
  for (int row = 14; row >= 0; --row) {
    const float y = -3.f + d * static_cast<float>(16 - row);
    const float radius = view->GetBubbleAtCell(row, 0)->collider()->worldRadius();
    if (y - radius <= view->viewportTop) ++rowsOnScreen;
  }
  EXPECT_EQ(Count(Color::Purple), rowsOnScreen * 11);
  // Guards the test itself: unless some purple rows are visible and some are not, the count would
  // not show where the scan stops.
  EXPECT_GT(rowsOnScreen, 0);
  EXPECT_LT(rowsOnScreen, 15);
  for (Bubble* b : seen) EXPECT_TRUE(view->IsBubbleInViewport(b->gameObject()));
}

TEST_F(GridTest, RecolourableColoursRespectObstacles) {
  Bubble* plain = Place(0, 0, {Color::Red});
  Bubble* pair = Place(0, 1, {Color::Red, Color::Blue});
  Bubble* none = view->CreateBubbleAtCell(0, 2, BubbleModel{});
  EXPECT_EQ(view->GetBubbleColors(plain), (std::vector<Color>{Color::Red}));
  EXPECT_EQ(view->GetBubbleColors(pair), (std::vector<Color>{Color::Red, Color::Blue}));
  EXPECT_FALSE(view->GetBubbleColors(none));
  engine::GameObject* o = world.CreateObject("Lock");
  auto* lock = o->AddComponent<BubbleObstacle>();
  lock->priority = BubbleObstacle::kNoRecolourPriority;
  // If the obstacle were not attached, the last check would say nothing about obstacles, so the
  // test stops here.
  ASSERT_TRUE(plain->AttachObstacle(lock));
  EXPECT_FALSE(view->GetBubbleColors(plain));
}

TEST_F(GridTest, LayOutPutsEveryCellOfALevelIntoTheGrid) {
  LevelModel level;
  level.colCount = 11;
  const int rows = 12;
  level.stagedBubbles.resize(static_cast<std::size_t>(rows * 11));
  // Cell i is row i / 11, column i % 11. Filling the even indices of 132 cells makes 66 bubbles.
  for (int i = 0; i < rows * 11; i += 2) level.stagedBubbles[static_cast<std::size_t>(i)] = Model({Color::Yellow});
  BubbleModel obstacle = Model({Color::Green});
  obstacle.specialEffectTypes = {BubbleModel::SpecialEffectType::Chain};
  level.stagedBubbles[static_cast<std::size_t>(11 * 11 + 2)] = obstacle;  // an odd cell, left empty above
  // The factory is shared and may have made bubbles already, so the checks below are relative to
  // this count.
  const int before = Factory::Instance()->count;

  GameView::LayOutResult result = view->LayOutBubbles(level.Instantiate());
  // (132 + 1) / 2 is 66 in whole numbers, plus the bubble with the obstacle makes 67.
  const int made = (rows * 11 + 1) / 2 + 1;
  EXPECT_EQ(Factory::Instance()->count, before + made);
  EXPECT_EQ(view->lastBusyRow(), rows - 1);
  EXPECT_NE(view->GetBubbleAtCell(0, 0), nullptr);
  EXPECT_EQ(view->GetBubbleAtCell(0, 1), nullptr);
  // Candidates: obstacle-free bubbles of the lowest nine rows (rows 3 to 11).
  int expected = 0;
  // The even indices from 34 to 130 give 49 candidates. The obstacle bubble has the odd index 123
  // and so is not expected, though its row is in range.
  for (int i = 3 * 11; i < rows * 11; ++i) expected += i % 2 == 0 ? 1 : 0;
  EXPECT_EQ(static_cast<int>(result.candidates.size()), expected);
  EXPECT_TRUE(result.recolourable);
  // Cell (0, 0) is laid out first, so it gets the first number after the earlier count.
  EXPECT_EQ(view->GetBubbleAtCell(0, 0)->gameObject()->name(), "bubble" + std::to_string(before + 1));
}

}  // namespace
}  // namespace bubble::test
