/*
 * Writes small JSON tables, loads them into local table objects and compares rows, builder maps,
 * warnings and error texts with what was written. A test calls WriteTable first, then LoadData to
 * fill dataMap, and then InitDictionary where it reads builder maps such as levelDifficulty.
 * Loading into local objects rather than the shared Instance keeps the rows of one test out of the
 * next.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/tables/LevelData.h"
#include "core/tables/ObstacleTipData.h"
#include "core/tables/RankListData.h"
#include "core/tables/TableError.h"
#include "tests/fixtures/TableFiles.h"

namespace bubble {
namespace {

using ExcelDataTest = testing::TableFiles;

// Walks dataMap in iteration order, so comparing the result checks the order of the rows as well
// as which ids are there.
std::vector<int> Ids(const LevelData& table) {
  std::vector<int> ids;
  for (const auto& [id, row] : table.dataMap) ids.push_back(id);
  return ids;
}

TEST_F(ExcelDataTest, RowsKeepFileOrderAndBuilderFollowsIt) {
  WriteTable("Data_Level", R"({"excel":[
    {"id":7,"Pass":80,"Hard":0,"Bubble1":2,"Bubble2":5},
    {"id":2,"Pass":40,"Hard":1,"Teach":3},
    {"id":5,"Pass":90,"Hard":0,"Unknown":"ignored"}]})");
  LevelData table;
  table.LoadData();
  table.InitDictionary();

  // The ids 7, 2, 5 are in no sorted order, so a map that sorted its keys would give 2, 5, 7 and
  // fail here.
  EXPECT_EQ(Ids(table), (std::vector<int>{7, 2, 5}));
  EXPECT_EQ(table.Get(2).Teach, 3);
  EXPECT_EQ(table.levelDifficulty.at(2), 1);
  EXPECT_EQ(table.initBubbleColor.at(7).color2, 5);
  std::vector<int> built;
  for (const auto& [id, rate] : table.levelPassRate) built.push_back(id);
  EXPECT_EQ(built, (std::vector<int>{7, 2, 5}));
}

TEST_F(ExcelDataTest, MissingColumnsKeepDefaultsAndRowStillFound) {
  WriteTable("Data_ObstacleTip", R"({"excel":[{"id":4,"TitleKey":"Obstacle_Chain_Name"}]})");
  ObstacleTipData table;
  table.LoadData();
  const ObstacleTipData& row = table.Get(4);
  EXPECT_EQ(row.TitleKey, "Obstacle_Chain_Name");
  EXPECT_EQ(row.TipKey, "");
  EXPECT_EQ(row.IconPath, "");
}

TEST_F(ExcelDataTest, WrongKindOfColumnIsLoggedAndKeepsDefault) {
  WriteTable("Data_RankList", R"({"excel":[
    {"id":1,"Ranking":"first","Base_Value":3.0,"Rate":"x","Lower":2.5,"Upper":99999999999}]})");
  RankListData table;
  table.LoadData();
  const RankListData& row = table.Get(1);
  EXPECT_EQ(row.Ranking, 0);
  EXPECT_EQ(row.Base_Value, 3);  // a whole number written as 3.0 still reads
  EXPECT_EQ(row.Rate, 0.f);
  EXPECT_EQ(row.Lower, 0);
  EXPECT_EQ(row.Upper, 0);
  // One warning for each refused column: "first" and "x" are text, 2.5 is not whole and
  // 99999999999 is above 2147483647. Base_Value must add none, which is why the count is exact.
  EXPECT_EQ(warnings.size(), 4u);
  EXPECT_TRUE(AnyContains(warnings, "Data_RankList"));
  EXPECT_TRUE(AnyContains(warnings, "\"Ranking\""));
}

TEST_F(ExcelDataTest, EmptyTableGivesNoRowsAndEmptyBuilderMaps) {
  WriteTable("Data_Level", R"({"excel":[]})");
  LevelData table;
  table.LoadData();
  table.InitDictionary();
  EXPECT_TRUE(table.dataMap.empty());
  EXPECT_TRUE(table.levelDifficulty.empty());
  EXPECT_TRUE(table.initBubbleColor.empty());
}

TEST_F(ExcelDataTest, RepeatedIdStopsTheLoadAndKeepsEarlierRows) {
  // Two rows without "id" both read as id 0.
  WriteTable("Data_Level", R"({"excel":[{"id":3,"Pass":1},{"Pass":2},{"Pass":3},{"id":4}]})");
  LevelData table;
  try {
    table.LoadData();
    // FAIL returns from the test, so the row checks at the end run only after the load has thrown.
    FAIL() << "a repeated id must fail the load";
  } catch (const TableError& e) {
    EXPECT_NE(std::string(e.what()).find("Data_Level"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("id 0"), std::string::npos);
  }
  // Row 1 stores id 3, row 2 stores id 0 with Pass 2, and row 3 repeats id 0 and throws. Id 4 is
  // therefore absent, and Pass stays 2 because the repeated row does not overwrite the first.
  EXPECT_EQ(Ids(table), (std::vector<int>{3, 0}));
  EXPECT_EQ(table.Get(0).Pass, 2);
}

TEST_F(ExcelDataTest, SecondLoadFailsAtTheFirstRowAndLeavesRowsAsTheyWere) {
  WriteTable("Data_Level", R"({"excel":[{"id":1,"Pass":10},{"id":2,"Pass":20}]})");
  LevelData table;
  table.LoadData();
  // LoadData does not empty the table first, so id 1 is already there when the first row is read
  // again. Clear has to come before a reload.
  EXPECT_THROW(table.LoadData(), TableError);
  EXPECT_EQ(Ids(table), (std::vector<int>{1, 2}));
  table.Clear();
  table.LoadData();
  EXPECT_EQ(Ids(table), (std::vector<int>{1, 2}));
}

TEST_F(ExcelDataTest, BrokenFilesRaiseErrorsNamingTheTable) {
  struct Case {
    const char* text;
    const char* part;
  };
  // Each broken text is paired with a fragment its message must hold. Rows are counted from 1, so
  // the stray 7 in second place is "row 2"; 1e400 is too large for a double and is refused by the
  // parser.
  const std::vector<Case> cases = {
      {R"({"excel":[{"id":1},)", "not valid JSON"},
      {R"([{"id":1}])", "not a JSON object"},
      {R"({"rows":[]})", "no \"excel\" array"},
      {R"({"excel":{"id":1}})", "no \"excel\" array"},
      {R"({"excel":[{"id":1},7]})", "row 2"},
      {R"({"excel":[{"id":1,"Pass":1e400}]})", "not valid JSON"},
  };
  for (const Case& c : cases) {
    WriteTable("Data_Level", c.text);
    // A new table for each case, so that an id 1 stored by one case cannot count as a repeat in
    // the next.
    LevelData table;
    try {
      table.LoadData();
      // Unlike FAIL, ADD_FAILURE does not return, so the remaining cases still run.
      ADD_FAILURE() << "loaded: " << c.text;
    } catch (const TableError& e) {
      EXPECT_NE(std::string(e.what()).find("Data_Level"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.part), std::string::npos) << e.what();
    }
  }
}

TEST_F(ExcelDataTest, MissingFileRaisesTheResourceErrorNamingThePath) {
  LevelData table;
  try {
    table.LoadData();
    FAIL();
  } catch (const engine::ResourceError& e) {
    EXPECT_NE(std::string(e.what()).find("Excel2Json/Data_Level"), std::string::npos);
  }
}

TEST_F(ExcelDataTest, LookUpOfMissingIdRaisesOutOfRangeNamingTableAndId) {
  WriteTable("Data_Level", R"({"excel":[{"id":1}]})");
  LevelData table;
  table.LoadData();
  table.InitDictionary();
  try {
    (void)table.Get(42);
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Data_Level has no key 42");
  }
  try {
    (void)table.levelDifficulty.at(42);
    FAIL();
  } catch (const std::out_of_range& e) {
    EXPECT_STREQ(e.what(), "Data_Level.levelDifficulty has no key 42");
  }
  // contains and find are the lookups for an id that may be absent: they answer false and null
  // where Get and at throw.
  EXPECT_FALSE(table.dataMap.contains(42));
  EXPECT_EQ(table.dataMap.find(42), nullptr);
}

TEST_F(ExcelDataTest, TableObjectsKnowTheirFileAndMakeEmptyRows) {
  EXPECT_EQ(LevelData::Instance().fileName, "Data_Level");
  EXPECT_EQ(&LevelData::Instance(), &LevelData::Instance());
  // LevelData is both the table and its row type, so a new row carries a dataMap of its own, which
  // must start empty.
  auto row = LevelData().GetAloneData();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->id, 0);
  EXPECT_TRUE(row->dataMap.empty());
}

}  // namespace
}  // namespace bubble
