// The cells each power reaches from its landing cell, in the order the landing hits them, on
// small boards; and the brush's recolouring.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "board/Bubble.h"
#include "board/Factory.h"
#include "engine/Random.h"
#include "tests/fixtures/BoardFixture.h"

namespace bubble::test {
namespace {

using ::testing::ElementsAreArray;
using ::testing::UnorderedElementsAreArray;
using Cell = std::pair<int, int>;  // (row, column); (-1, -1) for an empty entry
using Offsets = std::vector<Cell>;

// Each case fills red rows, empties the landing cell and compares what the view returns with cells
// worked out by hand. All comparisons use (row, column) pairs, because the finders return bubble
// handles or Vector2Int values whose axes differ. Row 0 is the top, so a power reaching upwards
// goes towards smaller rows.
class PowerTargetingTest : public BoardFixture {
 protected:
  /// Fills rows 0..8 and leaves the landing cell empty, as a landing finds it.
  void FillAround(int row, int col) {
    FillRows(0, 8, Color::Red);
    // Taking a bubble out of its cell leaves its object alive, as ClearBoard shows by destroying
    // the object separately afterwards.
    view->RemoveBubbleFromCell(view->GetBubbleAtCell(row, col));
  }
  /// A fired bubble resting on a cell's centre, as the landing leaves it (it is in no cell).
  Bubble* MakeProbe(int row, int col) {
    // ClearBoard walks only the grid, so it does not reach a probe. A test that makes several has
    // to destroy each one itself.
    engine::GameObject* o = Factory::Instance()->CreateBubble();
    auto* probe = o->GetComponent<Bubble>();
    probe->SetBubbleModel(Model({Color::Red}));
    probe->SetGameView(view);
    probe->Build(SuperPower::None);
    // The position is the only thing set here that ties the probe to its landing cell.
    o->SetPosition(view->GetCellCenterWorldPosition(row, col));
    return probe;
  }
  void ClearBoard() {
    for (int row = 0; row < view->rowCount(); ++row)
      for (int col = 0; col < view->colCount(); ++col)
        if (Bubble* b = view->GetBubbleAtCell(row, col)) {
          // The cell is emptied before the object goes, so the grid does not keep a destroyed
          // bubble.
          view->RemoveBubbleFromCell(b);
          world.DestroyImmediate(b->gameObject());
        }
  }
  // LocateBubble answers with x as the column and y as the row, so the two are swapped here: (5,
  // 4) becomes {4, 5}.
  Cell CellOf(const engine::Handle<Bubble>& b) const {
    if (!b) return {-1, -1};
    const Vector2Int at = view->LocateBubble(b->gameObject());
    return {at.y, at.x};
  }
  // Empty entries stay in the list as {-1, -1}, so an index in the result still matches the index
  // in the finder's list.
  std::vector<Cell> Cells(const GameView::BubbleList& list) const {
    std::vector<Cell> cells;
    for (const auto& b : list) cells.push_back(CellOf(b));
    return cells;
  }
  // The cells at `offsets` from (row, col), in order, dropping those off the grid.
  std::vector<Cell> At(int row, int col, const Offsets& offsets) const {
    std::vector<Cell> cells;
    for (const auto& [dr, dc] : offsets) {
      const int r = row + dr, c = col + dc;
      // There is no check for a lowest row; the callers stay within the filled rows. At(0, 0,
      // kRing1Even) drops the offsets that lead to row -1 or column -1 and leaves {0, 1} and {1,
      // 0}.
      if (r >= 0 && c >= 0 && c < view->colCount()) cells.emplace_back(r, c);
    }
    return cells;
  }
  // Ring positions carry the row in x and the column in y, the reverse of what CellOf receives
  // from LocateBubble.
  static std::vector<Cell> AsCells(const GameView::CellList& list) {
    std::vector<Cell> cells;
    for (const Vector2Int& c : list) cells.emplace_back(c.x, c.y);
    return cells;
  }
};

// Ring 2 in the order produced, from the centre.
const Offsets kRing2Even{{0, 2},   {-1, 1}, {0, 0},  {1, 1},  {-2, 1}, {-2, 0}, {-2, -1},
                         {-1, -2}, {0, -2}, {1, -2}, {2, -1}, {2, 0},  {2, 1}};
// Odd rows sit half a cell to the right, so the offsets into rows at an odd distance shift by one
// column, while those two rows away are the same as in the even table. Both tables have 13
// entries: the twelve cells of the ring and the centre itself.
const Offsets kRing2Odd{{0, 2},   {-1, 2}, {0, 0},  {1, 2},  {-2, 1}, {-2, 0}, {-2, -1},
                        {-1, -1}, {0, -2}, {1, -1}, {2, -1}, {2, 0},  {2, 1}};
// The ring starts at the right neighbour, passes through the row above to the left one and ends in
// the row below.
const Offsets kRing1Even{{0, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}};
const Offsets kRing1Odd{{0, 1}, {-1, 1}, {-1, 0}, {0, -1}, {1, 0}, {1, 1}};

TEST_F(PowerTargetingTest, RingsListTheirCellsInTheOrderTheyAreReached) {
  for (const int row : {4, 5}) {
    SCOPED_TRACE(row);
    const bool even = row % 2 == 0;
    // With state 0 the arguments are (column, row). Row 5 with column 5 cannot tell the two orders
    // apart, so the check of state 1 below has its force from row 4.
    const auto rings = GameView::FindNeighborPos(5, row, 0);
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_THAT(AsCells(rings[0]), ElementsAreArray(At(row, 5, even ? kRing1Even : kRing1Odd)));
    EXPECT_THAT(AsCells(rings[1]), ElementsAreArray(At(row, 5, even ? kRing2Even : kRing2Odd)));
    EXPECT_EQ(AsCells(GameView::FindNeighborPos(row, 5, 1)[1]), AsCells(rings[1])) << "(row, col) when state is 1";
    const auto third = GameView::FindNeighborPosThird(5, row);
    ASSERT_EQ(third.size(), 3u);
    EXPECT_EQ(third[2].size(), 18u);
    // One set serves all three rings, so a cell that turned up in two different rings would fail
    // as well as one repeated within a ring.
    std::set<Cell> seen;
    for (const auto& ring : third)
      for (const Vector2Int& c : ring) EXPECT_TRUE(seen.emplace(c.x, c.y).second) << "listed once";
  }
}

TEST_F(PowerTargetingTest, TheBombTakesTwoRingsAndSkipsCellsAboveTheTopAndBeyondTheWalls) {
  struct Case {
    int row;
    int col;
  };
  // The corner (0, 0) loses the row above and the columns to the left, (3, 10) is an odd row far
  // to the right, and (4, 5) has both rings whole.
  for (const Case c : {Case{0, 0}, Case{3, 10}, Case{4, 5}}) {
    SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
    FillAround(c.row, c.col);
    Bubble* probe = MakeProbe(c.row, c.col);
    const bool even = c.row % 2 == 0;
    Offsets ring2 = even ? kRing2Even : kRing2Odd;
    // The ring table includes the centre, but FillAround emptied that cell and the bomb's lists
    // leave out cells without a bubble.
    std::erase(ring2, Cell{0, 0});  // the landing cell holds no bubble
    const auto lists = view->FindNewBubbleToBomb(probe, 7);
    ASSERT_EQ(lists.size(), 2u) << "two rings whatever the depth asked";
    EXPECT_THAT(Cells(lists[0]), ElementsAreArray(At(c.row, c.col, even ? kRing1Even : kRing1Odd)));
    EXPECT_THAT(Cells(lists[1]), ElementsAreArray(At(c.row, c.col, ring2)));
    // The preview must equal ring 1 followed by ring 2, in the same order as the blast.
    std::vector<Cell> flat = Cells(lists[0]);
    for (const Cell& cell : Cells(lists[1])) flat.push_back(cell);
    EXPECT_THAT(Cells(view->FindNewestBubbleToBomb(probe)), ElementsAreArray(flat)) << "the preview: one list";
    world.DestroyImmediate(probe->gameObject());
    ClearBoard();
  }
}

TEST_F(PowerTargetingTest, TheBlackHoleTakesRingsByGradeAndTheLightningItsRowByGrade) {
  FillAround(4, 5);
  Bubble* probe = MakeProbe(4, 5);
  struct Case {
    int grade;
    std::size_t rings;
    int reach;  // lightning cells on each side
  };
  // The lightning reaches grade + 1 cells to each side, while the black hole stays at one ring for
  // grades 0 and 1 and then takes as many rings as its grade.
  for (const Case c : {Case{0, 1, 1}, Case{1, 1, 2}, Case{2, 2, 3}, Case{3, 3, 4}}) {
    SCOPED_TRACE(c.grade);
    EXPECT_EQ(view->FindBubbleToRemove(probe, c.grade).size(), c.rings);
    std::vector<Cell> row;
    // The right side comes first and then the left, both from near to far. A reach of 2 gives
    // columns 6, 7, 4, 3.
    for (int i = 1; i <= c.reach; ++i) row.emplace_back(4, 5 + i);
    for (int i = 1; i <= c.reach; ++i) row.emplace_back(4, 5 - i);
    EXPECT_THAT(Cells(view->FindBubbleToLightning(probe, c.grade)), ElementsAreArray(row));
  }
  EXPECT_EQ(view->FindBubbleToRemove(probe, 4).size(), 1u) << "a grade outside 2 and 3 is ring 1";
  // The landing cell is empty and not counted. Three rings around row 4 cover rows 1 to 7, all of
  // them filled, so no ring is cut short.
  EXPECT_EQ(view->FindTipBubbleToRemove(5, 4, 3).size(), 6u + 12u + 18u) << "three rings in one list";
  // By the left wall the lightning keeps only the cells on the grid.
  EXPECT_THAT(Cells(view->FindBubbleToLightning(1, 2, 3)),
              ElementsAreArray(std::vector<Cell>{{2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 0}}));
}

TEST_F(PowerTargetingTest, ThePinwheelAlwaysGivesFourteenEntriesByTheRowParity) {
  // The path runs outwards to the left, across eight cells of the row above from left to right,
  // and back inwards from the right: 3 + 8 + 3 entries. From column 5 it stays on the grid, so At
  // drops nothing.
  const Offsets even{{0, -1}, {0, -2}, {0, -3}, {-1, -4}, {-1, -3}, {-1, -2}, {-1, -1},
                     {-1, 0}, {-1, 1}, {-1, 2}, {-1, 3},  {0, 3},   {0, 2},   {0, 1}};
  // From an odd row the eight cells above lie one column further right, at offsets -3 to 4 instead
  // of -4 to 3.
  const Offsets odd{{0, -1}, {0, -2}, {0, -3}, {-1, -3}, {-1, -2}, {-1, -1}, {-1, 0},
                    {-1, 1}, {-1, 2}, {-1, 3}, {-1, 4},  {0, 3},   {0, 2},   {0, 1}};
  for (const int row : {4, 5}) {
    SCOPED_TRACE(row);
    FillAround(row, 5);
    EXPECT_THAT(Cells(view->FindBubbleToPinwheel(5, row)), ElementsAreArray(At(row, 5, row % 2 == 0 ? even : odd)));
    ClearBoard();
  }
  // At would drop the cells above the top, whereas the pinwheel keeps them as empty entries, so
  // this case is checked by index.
  FillAround(0, 5);
  const std::vector<Cell> entries = Cells(view->FindBubbleToPinwheel(5, 0));
  ASSERT_EQ(entries.size(), 14u);
  for (std::size_t i = 3; i <= 10; ++i) EXPECT_EQ(entries[i], Cell(-1, -1)) << "the row above the top: " << i;
  EXPECT_EQ(entries[0], Cell(0, 4));
  EXPECT_EQ(entries[13], Cell(0, 6));
}

// Group i holds the left and right cell i + 1 rows above the landing. Each diagonal changes column
// only on every other row: from row 7 the left one passes through columns 5, 4, 4, 3, 3 and the
// right one through 6, 6, 7, 7, 8.
TEST_F(PowerTargetingTest, ThePierceGivesFiveRowsOfTwoDiagonalsEmptyAboveTheTop) {
  struct Case {
    int row;
    std::vector<std::vector<Cell>> rows;
  };
  const Case cases[] = {
      {7, {{{6, 5}, {6, 6}}, {{5, 4}, {5, 6}}, {{4, 4}, {4, 7}}, {{3, 3}, {3, 7}}, {{2, 3}, {2, 8}}}},
      {6, {{{5, 4}, {5, 5}}, {{4, 4}, {4, 6}}, {{3, 3}, {3, 6}}, {{2, 3}, {2, 7}}, {{1, 2}, {1, 7}}}},
      {2, {{{1, 4}, {1, 5}}, {{0, 4}, {0, 6}}, {{-1, -1}, {-1, -1}}, {{-1, -1}, {-1, -1}}, {{-1, -1}, {-1, -1}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    FillAround(c.row, 5);
    // The arguments are (row, column) here, unlike the pinwheel's (column, row).
    const auto groups = view->FindBubbleToPierce(c.row, 5);
    ASSERT_EQ(groups.size(), 5u);
    for (std::size_t i = 0; i < groups.size(); ++i) EXPECT_THAT(Cells(groups[i]), ElementsAreArray(c.rows[i])) << i;
    ClearBoard();
  }
}

TEST_F(PowerTargetingTest, TheKiteGivesADiamondOfRowsUpToTheTop) {
  FillAround(6, 5);
  // Index i is the row i above the landing, so index 0 is empty. The widths are 2, 3, 4, 3, 2, 1,
  // and each row is listed from the middle outwards. From row 6 the tip falls exactly on row 0.
  const std::vector<std::vector<Cell>> even{{},
                                            {{5, 5}, {5, 4}},
                                            {{4, 5}, {4, 4}, {4, 6}},
                                            {{3, 5}, {3, 4}, {3, 6}, {3, 3}},
                                            {{2, 5}, {2, 4}, {2, 6}},
                                            {{1, 5}, {1, 4}},
                                            {{0, 5}}};
  const auto rows = view->FindBubbleToKite(6, 5);
  ASSERT_EQ(rows.size(), even.size());
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_THAT(Cells(rows[i]), ElementsAreArray(even[i])) << i;
  ClearBoard();
  FillAround(7, 5);
  // This overload returns a single row: row 4, three above landing row 7, four cells wide around
  // column 5. The side order is the mirror of the even table, where the widest row is 5, 4, 6, 3.
  EXPECT_THAT(Cells(view->FindBubbleToKite(7 - 3, 5, 4, false)),
              ElementsAreArray(std::vector<Cell>{{4, 5}, {4, 6}, {4, 4}, {4, 7}})) << "an odd landing row: right first";
  // Only the empty landing entry and the rows of two and three cells fit.
  const auto short_ = view->FindBubbleToKite(2, 5);
  ASSERT_EQ(short_.size(), 3u) << "a kite in row 2 stops at row 0";
  EXPECT_EQ(short_[2].size(), 3u);
}

TEST_F(PowerTargetingTest, TheBrushTurnsTheDrawnColourIntoTheOtherAndNeverPaintsTheLastOneAway) {
  // The three bubbles cover a colour alone, both colours together and the other colour alone, so
  // the blue list holds the pair and the blue bubble.
  Bubble* red = Place(0, 0, {Color::Red});
  Bubble* pair = Place(0, 1, {Color::Red, Color::Blue});
  Bubble* blue = Place(0, 2, {Color::Blue});
  const auto byColor = view->GetColorChangeableBubbles();
  ASSERT_EQ(byColor.size(), 2u);
  EXPECT_EQ(byColor.at(Color::Red).size(), 2u) << "the pair is listed under both";
  engine::Random::Shared().ScriptInts({0});  // draws blue, the map's first colour
  // Blue is drawn and red is the only other colour, so both bubbles in the blue list turn red. The
  // pair ends with one red entry, not two.
  view->RemoveRandomColor(byColor, std::nullopt);
  for (Bubble* b : {red, pair, blue}) EXPECT_EQ(b->bubbleModel().colors, std::vector<Color>{Color::Red});
  EXPECT_EQ(Count(Color::Blue), 0);
  EXPECT_EQ(Count(Color::Red), 3);

  // One colour left to draw: the draw takes it and finds nothing to paint it with.
  view->RemoveRandomColor(view->GetColorChangeableBubbles(), std::nullopt);
  // Red is now the only key, so the draw needs no script.
  EXPECT_EQ(Count(Color::Red), 3);
  view->RemoveRandomColor({}, std::vector<Color>{});  // nothing to draw from
  EXPECT_EQ(Count(Color::Red), 3);
}

}  // namespace
}  // namespace bubble::test
