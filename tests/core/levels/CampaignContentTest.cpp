// Checks the packaged campaign: every map order reaches a level asset and its table rows, and the
// levels are plain, winnable-looking and rising in difficulty.

#include <map>
#include <set>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/common/GameData.h"
#include "core/levels/LevelUtils.h"
#include "engine/Resources.h"
#include "tests/fixtures/LogCapture.h"

namespace bubble {
namespace {

using engine::LogLevel;
using nlohmann::json;

constexpr int kMinimumCampaign = 60;
// The board width each campaign level must have. It also serves as the divisor that shows a cell
// list ends on a whole row.
constexpr int kCols = 11;
constexpr int kPlainLevels = 60;  // the campaign's obstacle levels follow its plain ones
constexpr int kMinScorePerBubble = 10;  // a popped bubble scores at least 10, a dropped one 100

// Rows of a table by id, read straight from its file.
std::map<int, json> TableRows(const std::string& name) {
  // Rows are copied into the map, so callers can look them up by id without depending on their
  // order in the file.
  const json& table = engine::Resources::Shared().LoadJson("Excel2Json/" + name);
  std::map<int, json> rows;
  for (const json& row : table.at("excel")) {
    const int id = row.at("id").get<int>();
    // A repeated id leaves the first row in the map, so the test reports the duplicate and still
    // goes on with usable data.
    EXPECT_TRUE(rows.emplace(id, row).second) << name << " repeats id " << id;
  }
  return rows;
}

// Takes the row's description in `where` so that a failure names the map order as well as the
// column.
void ExpectIntColumns(const json& row, std::initializer_list<const char*> columns, const std::string& where) {
  for (const char* column : columns) {
    // An ASSERT in a void helper leaves only the helper. A missing column ends the check of this
    // row, while the calling test continues.
    ASSERT_TRUE(row.contains(column)) << where << " lacks " << column;
    EXPECT_TRUE(row.at(column).is_number_integer()) << where << "." << column;
  }
}

// Cells reachable from row 0 through neighbours: odd rows sit half a cell to the right.
std::set<int> HeldCells(const LevelModel& level) {
  std::set<int> held;
  std::vector<int> todo;
  for (int x = 0; x < level.colCount; ++x) {
    // The size check covers a cell list shorter than one row, where indexing by column would run
    // past its end.
    if (level.stagedBubbles.size() > static_cast<std::size_t>(x) && level.stagedBubbles[static_cast<std::size_t>(x)]) {
      held.insert(x);
      todo.push_back(x);
    }
  }
  // Only whole rows are counted, which keeps each index computed below inside the cell list.
  const int rows = level.RowCount();
  while (!todo.empty()) {
    const auto [x, y] = LevelModel::ConvertTo2D(todo.back(), level.colCount);
    todo.pop_back();
    // The shift decides which two cells touch in the rows above and below. In even row 2, cell
    // (4,2) touches (3,1) and (4,1); in odd row 1, cell (4,1) touches (4,0) and (5,0).
    const int side = y % 2 == 0 ? -1 : 1;
    const int steps[6][2] = {{-1, 0}, {1, 0}, {0, -1}, {side, -1}, {0, 1}, {side, 1}};
    for (const auto& step : steps) {
      const int nx = x + step[0];
      const int ny = y + step[1];
      if (nx < 0 || nx >= level.colCount || ny < 0 || ny >= rows) continue;
      const int index = LevelModel::ConvertTo1D({nx, ny}, level.colCount);
      // The cell is tested before the insert, so empty cells never enter the set. A cell already
      // in the set is not queued again, which is what ends the loop.
      if (level.stagedBubbles[static_cast<std::size_t>(index)] && held.insert(index).second) todo.push_back(index);
    }
  }
  return held;
}

class CampaignContentTest : public ::testing::Test {
 protected:
  // The resource root is shared state, so it is pointed at the packaged assets before each test.
  void SetUp() override { engine::Resources::Shared().SetRoot(engine::Resources::DefaultRoot("", nullptr)); }
};

TEST_F(CampaignContentTest, EveryMapOrderReachesALevelAssetAndItsRows) {
  // Capturing starts before the first load, so that the error count at the end covers the lookups
  // in between.
  test::LogCapture log;
  const int count = LevelUtils::GetTotalLevelsCount();
  ASSERT_GE(count, kMinimumCampaign);
  const auto orderRows = TableRows("Data_Order");
  const auto levelRows = TableRows("Data_Level");

  // The two columns are separate arrangements of the levels. Each gets its own hub and `used` set,
  // so a level may appear in both but only once in either.
  for (const char* variant : {"OrderA", "OrderB"}) {
    GameData hub;
    // The hub is filled by hand from the table rows, in the shape that OrderToLevel and
    // IsLevelHard look up.
    for (const auto& [id, row] : orderRows) hub.levelOrder[id] = row.at(variant).get<int>();
    for (const auto& [id, row] : levelRows) hub.levelDifficulty[id] = row.at("Hard").get<int>();

    std::set<int> used;
    for (int order = 0; order < count; ++order) {
      const std::string where = std::string(variant) + " order " + std::to_string(order);
      // Map orders count from 0 and table ids from 1, so order 0 is described by row 1.
      ASSERT_TRUE(orderRows.count(order + 1)) << where << ": no Data_Order row";
      ExpectIntColumns(orderRows.at(order + 1), {"Reward", "OrderA", "OrderB", "Hammer"}, where);
      const int levelId = hub.OrderToLevel(order + 1);
      ASSERT_NE(levelId, GameData::kNoLevelId) << where;
      EXPECT_TRUE(used.insert(levelId).second) << where << ": level " << levelId << " is placed twice";
      EXPECT_TRUE(LevelUtils::LoadLevel(levelId)) << where << ": no asset for level " << levelId;
      ASSERT_TRUE(levelRows.count(levelId)) << where << ": no Data_Level row for level " << levelId;
      ExpectIntColumns(levelRows.at(levelId),
                       {"Pass", "Hard", "Bubble1", "Bubble2", "Victory", "Failure", "Pay_Type1", "Pay_Type2", "Teach"},
                       where);
      // The answer is not compared with anything. The call is made so that an error logged by the
      // lookup is caught by the count below.
      hub.IsLevelHard(levelId);
    }
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(CampaignContentTest, LevelsHangAndAreScoredSoEveryWinEarnsAStar) {
  const int count = LevelUtils::GetTotalLevelsCount();
  const auto levelRows = TableRows("Data_Level");
  // The loop runs over level ids from 0, which are also the keys of Data_Level, so no offset is
  // applied as it is for map orders.
  for (int id = 0; id < count; ++id) {
    const auto level = LevelUtils::LoadLevel(id);
    ASSERT_TRUE(level) << "level " << id;
    EXPECT_EQ(level->colCount, kCols) << "level " << id;
    EXPECT_GT(level->moves, 0) << "level " << id;
    // A minimum below 1 makes Instantiate add no random slime, so the cells counted here are the
    // ones that get played.
    EXPECT_LT(level->slimeRandomMin, 1) << "level " << id;

    std::set<int> colours;
    int bubbles = 0;
    int coloured = 0;  // the bubbles a win must clear: colourless obstacles may stay
    int obstacles = 0;
    int caged = 0;  // an animal level names as many animals as it cages
    for (const auto& cell : level->stagedBubbles) {
      if (!cell) continue;
      ++bubbles;
      for (auto kind : cell->specialEffectTypes) caged += kind == BubbleModel::SpecialEffectType::Animal ? 1 : 0;
      // This must stop the test, because the code below reads `colors[0]`.
      ASSERT_EQ(cell->colors.size(), 1u) << "level " << id;
      // The plain levels come first; the obstacle levels after them carry one kind a cell, and a
      // cell without a colour of its own records "no colour" (0).
      if (id < kPlainLevels) {
        EXPECT_TRUE(cell->specialEffectTypes.empty()) << "level " << id << " carries an obstacle";
      }
      EXPECT_LE(cell->specialEffectTypes.size(), 1u) << "level " << id;
      obstacles += static_cast<int>(cell->specialEffectTypes.size());
      EXPECT_TRUE(cell->randomColors.empty() && cell->specialEffectTypesRate.empty()) << "level " << id;
      // Such a cell is left out of `coloured`, which would otherwise raise the score a win is sure
      // to reach, and out of the colours a launcher may use.
      if (cell->colors[0] == BubbleModel::Color::Random) {
        EXPECT_FALSE(cell->specialEffectTypes.empty()) << "level " << id << ": a colourless plain bubble";
        continue;
      }
      ++coloured;
      for (auto c : cell->colors) {
        EXPECT_GE(static_cast<int>(c), BubbleModel::kFirstRealColor) << "level " << id;
        EXPECT_LE(static_cast<int>(c), BubbleModel::kLastRealColor) << "level " << id;
        colours.insert(static_cast<int>(c));
      }
    }
    ASSERT_GT(bubbles, 0) << "level " << id;
    EXPECT_EQ(level->animals, caged) << "level " << id;
    if (id >= kPlainLevels) {
      EXPECT_GT(obstacles, 0) << "obstacle level " << id << " has no obstacle";
    }
    // The fill enters filled cells only, so equal counts mean that each bubble is linked to the
    // top row.
    EXPECT_EQ(static_cast<int>(HeldCells(*level).size()), bubbles) << "level " << id << " has floating bubbles";
    EXPECT_EQ(level->stagedBubbles.size() % kCols, 0u) << "level " << id;

    ASSERT_EQ(level->stars.size(), 3u) << "level " << id;
    // The lowest score of a win is taken as every coloured bubble popped and none dropped. With 30
    // coloured bubbles that is 300, so the first star may ask for 300 at most.
    EXPECT_LE(level->stars[0], kMinScorePerBubble * coloured) << "level " << id << ": a win may miss the first star";
    EXPECT_LT(level->stars[0], level->stars[1]) << "level " << id;
    EXPECT_LT(level->stars[1], level->stars[2]) << "level " << id;

    // The first launcher colours, when given, are colours of the board.
    const json& row = levelRows.at(id);
    for (const char* column : {"Bubble1", "Bubble2"}) {
      const int colour = row.at(column).get<int>();
      // Values below 1 mean that the row names no launcher colour, so there is nothing to look for
      // on the board.
      if (colour >= 1) {
        EXPECT_TRUE(colours.count(colour)) << "level " << id << " " << column;
      }
    }
  }
}

TEST_F(CampaignContentTest, DifficultyRisesAlongTheMap) {
  const int count = LevelUtils::GetTotalLevelsCount();
  const auto levelRows = TableRows("Data_Level");
  // The first and last thirds are compared by level id, not by map order. With 60 levels these are
  // ids 0 to 19 and 40 to 59, and the middle third is not measured.
  const int block = count / 3;
  auto average = [&](int from, auto&& measure) {
    double sum = 0;
    for (int id = from; id < from + block; ++id) sum += measure(id);
    return sum / block;
  };
  auto bubbleCount = [](int id) {
    double bubbles = 0;
    for (const auto& cell : LevelUtils::LoadLevel(id)->stagedBubbles) bubbles += cell ? 1 : 0;
    return bubbles;
  };
  // Counts distinct colours, so 50 bubbles in 4 colours measure 4.
  auto colourCount = [](int id) {
    std::set<BubbleModel::Color> colours;
    for (const auto& cell : LevelUtils::LoadLevel(id)->stagedBubbles) {
      if (cell) colours.insert(cell->colors.begin(), cell->colors.end());
    }
    return static_cast<double>(colours.size());
  };
  auto passRate = [&](int id) { return levelRows.at(id).at("Pass").get<double>(); };

  EXPECT_LT(average(0, bubbleCount), average(count - block, bubbleCount));
  EXPECT_LT(average(0, colourCount), average(count - block, colourCount));
  // The pass rate runs the other way from the two measures above: a harder level has a lower one.
  EXPECT_GT(average(0, passRate), average(count - block, passRate));
}

}  // namespace
}  // namespace bubble
