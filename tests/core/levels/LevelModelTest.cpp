/*
 * Checks how a level asset becomes a playable copy, and how cells are numbered. Most tests build a
 * small full grid, alter a few cells or settings, call Instantiate and then inspect the copy,
 * often looking at the asset too because it must stay unchanged. Slime is the random part of
 * copying, so the fixture seeds the shared generator before each test and seeds it again
 * afterwards. The index tests need neither randomness nor the log and run without the fixture.
 */
#include "core/levels/LevelModel.h"

#include <set>

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "tests/fixtures/LogCapture.h"

namespace bubble {
namespace {

using Color = BubbleModel::Color;
using Kind = BubbleModel::SpecialEffectType;
using engine::LogLevel;

// The order of `kinds` matters, since the first one decides whether a cell with obstacles can also
// take slime.
BubbleModel Cell(Color color, std::vector<Kind> kinds = {}) {
  BubbleModel cell;
  cell.colors = {color};
  cell.specialEffectTypes = std::move(kinds);
  return cell;
}

// A full grid of plain red cells.
LevelModel PlainLevel(int rows, int cols = 3) {
  LevelModel level;
  level.colCount = cols;
  // Must not be zero, because Instantiate replaces zero with the unlimited count.
  level.moves = 20;
  level.stars = {100, 200, 300};
  level.stagedBubbles.assign(static_cast<std::size_t>(rows * cols), Cell(Color::Red));
  return level;
}

// Returns row-major indices, so in a grid of 3 columns index 5 is column 2 of row 1. Sets let
// tests compare exact places without regard to the order in which slime was added.
std::set<int> SlimeCells(const LevelModel& level) {
  std::set<int> cells;
  for (std::size_t i = 0; i < level.stagedBubbles.size(); ++i) {
    const auto& cell = level.stagedBubbles[i];
    if (cell && cell->HasObstacle(Kind::Slime)) cells.insert(static_cast<int>(i));
  }
  return cells;
}

class LevelModelTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::Random::Shared().Seed(77); }
  // The generator outlives the test, so a fixed seed is put back. Later tests then do not depend
  // on how many numbers were drawn here.
  void TearDown() override { engine::Random::Shared().Seed(5489u); }
  test::LogCapture log;
};

TEST_F(LevelModelTest, CopyTurnsZeroMovesIntoNinetyNineAndLeavesTheAssetAlone) {
  LevelModel asset = PlainLevel(2);
  asset.moves = 0;
  // Zero in an asset means no move limit. Only the copy gets the replacement value, and a count
  // such as 17 passes through as it is.
  const LevelModel copy = asset.Instantiate();
  EXPECT_EQ(copy.moves, LevelModel::kUnlimitedMoves);
  EXPECT_EQ(asset.moves, 0);

  asset.moves = 17;
  EXPECT_EQ(asset.Instantiate().moves, 17);
}

TEST_F(LevelModelTest, CopyHoldsItsOwnCellsAndKeepsTheSettings) {
  LevelModel asset = PlainLevel(2);
  asset.animals = 3;
  // An empty cell in the middle shows that the copy keeps positions and does not close the gap.
  asset.stagedBubbles[4].reset();
  LevelModel copy = asset.Instantiate();

  ASSERT_EQ(copy.stagedBubbles.size(), asset.stagedBubbles.size());
  EXPECT_FALSE(copy.stagedBubbles[4].has_value());
  EXPECT_EQ(copy.stars, asset.stars);
  EXPECT_EQ(copy.animals, 3);
  EXPECT_EQ(copy.colCount, 3);

  // Writing to the copy and reading the asset shows that the two share no cell data.
  copy.stagedBubbles[0]->colors = {Color::Blue};
  EXPECT_EQ(asset.stagedBubbles[0]->colors, std::vector<Color>{Color::Red});
}

TEST_F(LevelModelTest, CellsOfAnIncompleteLastRowStayEmptyInTheCopy) {
  LevelModel asset = PlainLevel(2);
  asset.stagedBubbles.push_back(Cell(Color::Blue));  // 7 cells over 3 columns: 2 whole rows
  EXPECT_EQ(asset.RowCount(), 2);
  const LevelModel copy = asset.Instantiate();
  // The copy keeps the length of the list but fills whole rows only, so index 6 exists and is
  // empty.
  ASSERT_EQ(copy.stagedBubbles.size(), 7u);
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(copy.stagedBubbles[static_cast<std::size_t>(i)].has_value()) << i;
  EXPECT_FALSE(copy.stagedBubbles[6].has_value());
}

TEST_F(LevelModelTest, ColumnCountBelowOneGivesNoRowsAndNoCells) {
  LevelModel asset = PlainLevel(1);
  // Rows are the cell count divided by the columns, so zero columns needs its own answer. With no
  // rows, no cell is copied.
  asset.colCount = 0;
  EXPECT_EQ(asset.RowCount(), 0);
  const LevelModel copy = asset.Instantiate();
  for (const auto& cell : copy.stagedBubbles) EXPECT_FALSE(cell.has_value());
}

// One slime range and the number of cells it must give. The name becomes part of the test's name,
// so it has to be unique and made of letters and digits.
struct SlimeCase {
  const char* name;
  int min;
  int max;
  std::size_t expected;  // Slime cells in a 3 by 3 level of plain bubbles
  friend std::ostream& operator<<(std::ostream& out, const SlimeCase& c) {
    return out << c.min << ".." << c.max;
  }
};

// Deriving from the fixture gives each range the same seeding as the other tests.
class LevelModelSlimeRange : public LevelModelTest, public ::testing::WithParamInterface<SlimeCase> {};

TEST_P(LevelModelSlimeRange, AddsThatManyDistinctCells) {
  LevelModel asset = PlainLevel(3);
  asset.slimeRandomMin = GetParam().min;
  asset.slimeRandomMax = GetParam().max;
  const LevelModel copy = asset.Instantiate();
  // The set counts places, so drawing one cell twice would leave it short of the expected number.
  EXPECT_EQ(SlimeCells(copy).size(), GetParam().expected);
  EXPECT_TRUE(SlimeCells(asset).empty());
}

// The grid offers 9 candidates, so asking for 12 gives 9. The last case has the largest int as its
// maximum, where adding one to include the upper end would overflow.
INSTANTIATE_TEST_SUITE_P(Ranges, LevelModelSlimeRange,
                         ::testing::Values(SlimeCase{"ZeroMinimumAddsNothing", 0, 5, 0},
                                           SlimeCase{"InvertedRangeAddsNothing", 3, 2, 0},
                                           SlimeCase{"NegativeRangeAddsNothing", -2, -1, 0},
                                           SlimeCase{"FixedCount", 2, 2, 2},
                                           SlimeCase{"EveryCandidate", 9, 9, 9},
                                           SlimeCase{"MoreThanCandidatesStopsAtTheLast", 12, 12, 9},
                                           SlimeCase{"TopOfIntRange", 20, 2147483647, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelModelTest, SlimeCountIsDrawnWithBothEndsIncluded) {
  LevelModel asset = PlainLevel(3);
  asset.slimeRandomMin = 1;
  asset.slimeRandomMax = 4;
  // Scripting the draw fixes the count at each end of the range in turn: 4 gives four slime cells
  // and 1 gives one.
  engine::Random::Shared().ScriptInts({4});
  EXPECT_EQ(SlimeCells(asset.Instantiate()).size(), 4u);
  engine::Random::Shared().ScriptInts({1});
  EXPECT_EQ(SlimeCells(asset.Instantiate()).size(), 1u);
}

TEST_F(LevelModelTest, SlimeGoesOnlyToPlainOrCombinableCellsWithoutSlime) {
  // Row-major over 3 columns; only cells 0 (plain), 3 (Chain first) and 5 (Water first) qualify.
  LevelModel asset = PlainLevel(2);
  asset.stagedBubbles[1] = Cell(Color::Red, {Kind::Slime});
  asset.stagedBubbles[2] = Cell(Color::Red, {Kind::Stone});
  asset.stagedBubbles[3] = Cell(Color::Red, {Kind::Chain});
  // Chain alone would qualify, but here Fire comes first and rules the cell out.
  asset.stagedBubbles[4] = Cell(Color::Red, {Kind::Fire, Kind::Chain});
  asset.stagedBubbles[5] = Cell(Color::Red, {Kind::Water});
  // Asking for exactly as many cells as qualify makes the result the same whatever is drawn, so
  // each run must slime cells 0, 3 and 5.
  asset.slimeRandomMin = 3;
  asset.slimeRandomMax = 3;
  for (int run = 0; run < 10; ++run) {
    const LevelModel copy = asset.Instantiate();
    std::set<int> slimed = SlimeCells(copy);
    slimed.erase(1);  // already slimed in the asset
    EXPECT_EQ(slimed, (std::set<int>{0, 3, 5}));
    // The cell that started with slime must not receive a second one.
    EXPECT_EQ(copy.stagedBubbles[1]->specialEffectTypes, std::vector<Kind>{Kind::Slime});
  }
}

TEST_F(LevelModelTest, EachSlimeCellIsLoggedAndAShortfallWarned) {
  LevelModel asset = PlainLevel(1);
  // Five are asked for and three cells exist, so three additions are logged, followed by a single
  // warning for the whole shortfall.
  asset.slimeRandomMin = 5;
  asset.slimeRandomMax = 5;
  asset.Instantiate();
  int added = 0;
  for (const auto& text : log.Texts(LogLevel::Info)) added += text.rfind("Add Slime to ", 0) == 0 ? 1 : 0;
  EXPECT_EQ(added, 3);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(LevelModelTest, RandomLevelHasTheGivenSizeAndDefaults) {
  const LevelModel level = LevelModel::CreateRandomLevel(18, 11);
  EXPECT_EQ(level.moves, 30);
  EXPECT_EQ(level.stars, (std::vector<std::int32_t>{100, 200, 500}));
  EXPECT_EQ(level.colCount, 11);
  ASSERT_EQ(level.stagedBubbles.size(), 18u * 11u);
  EXPECT_EQ(level.RowCount(), 18);
  for (const auto& cell : level.stagedBubbles) {
    ASSERT_TRUE(cell.has_value());
    EXPECT_FALSE(cell->colors.empty());
  }
  // A negative row count must give an empty list. Converted to an unsigned size, it would ask for
  // an enormous one.
  EXPECT_TRUE(LevelModel::CreateRandomLevel(-1, 11).stagedBubbles.empty());
}

struct IndexCase {
  std::int32_t index1d;
  std::int32_t colCount;
  LevelModel::Index2D index2d;
};

TEST(LevelModelIndex, ConvertsBothWays) {
  // The pair is column first, then row: 23 over 11 columns is 2 full rows and 1 over, so {1, 2}.
  // Indices 10 and 11 lie on either side of a row's end.
  const IndexCase cases[] = {{23, 11, {1, 2}}, {0, 11, {0, 0}}, {10, 11, {10, 0}}, {11, 11, {0, 1}}, {7, 3, {1, 2}}};
  for (const auto& c : cases) {
    EXPECT_EQ(LevelModel::ConvertTo2D(c.index1d, c.colCount), c.index2d) << c.index1d << " over " << c.colCount;
    EXPECT_EQ(LevelModel::ConvertTo1D(c.index2d, c.colCount), c.index1d) << c.index1d << " over " << c.colCount;
  }
}

TEST(LevelModelIndex, ColumnCountBelowOneNeverDividesByZero) {
  EXPECT_EQ(LevelModel::ConvertTo2D(5, 0), (LevelModel::Index2D{5, 0}));
  // A negative width would not crash a division but would give a negative row, so it is treated
  // like zero: the index becomes the column, in row 0.
  EXPECT_EQ(LevelModel::ConvertTo2D(5, -3), (LevelModel::Index2D{5, 0}));
}

}  // namespace
}  // namespace bubble
