/*
 * Checks the readers of comma-separated text tables, which load in their constructor and fill
 * their maps at once. Lines end in a carriage return, the first three are headers, and each later
 * line is a row keyed by its first field.
 */
#include <gtest/gtest.h>

#include "core/tables/ReadDailyRewardTable.h"
#include "core/tables/ReadLevelOrderTable.h"
#include "core/tables/ReadLevelTable.h"
#include "core/tables/TableError.h"
#include "tests/fixtures/TableFiles.h"

namespace bubble {
namespace {

using ReadTableTest = testing::TableFiles;

TEST_F(ReadTableTest, ReadsRowsAfterTheThreeHeaderLines) {
  Write("CSV/leveldata.txt", "id,pass,hard,c1,c2\r\nint,int,int,int,int\r\n-,-,-,-,-\r\n1,90,0,2,3\r\n2,40,1,0,0");
  ReadLevelTable levels("CSV/leveldata");
  // DataArray counts the header lines too: three headers and two rows make 5, so the first row is
  // at index 3.
  EXPECT_EQ(levels.DataArray().size(), 5u);
  EXPECT_EQ(levels.DataArray()[3][0], "1");  // the line feed left by "\r\n" is stripped
  EXPECT_EQ(levels.levelPassRate.at(1), 90);
  EXPECT_EQ(levels.levelDifficulty.at(2), 1);
  EXPECT_EQ(levels.initBubbleColor.at(1).color2, 3);

  Write("CSV/levelorder.txt", "h\rh\rh\r1,30,7,8\r2,0,9,10");
  // The static order picks the column, counted from 0, and must be set before construction: 3
  // gives 10 for row 2. It is put back to 0 so that later readers are not affected.
  ReadLevelOrderTable::order = 3;
  ReadLevelOrderTable order("CSV/levelorder");
  ReadLevelOrderTable::order = 0;
  EXPECT_EQ(order.levelGold.at(1), 30);
  EXPECT_EQ(order.levelOrder.at(2), 10);

  Write("CSV/dailyReward.txt", "h\rh\rh\r7,2,2,3,1");
  EXPECT_EQ(ReadDailyRewardTable("CSV/dailyReward").dailyReward.at(7).num2, 1);
}

TEST_F(ReadTableTest, BadFieldsAndMissingFilesFail) {
  Write("CSV/bad.txt", "h\rh\rh\r1,90,0,2,3\r");  // an empty last line is not a number
  EXPECT_THROW(ReadLevelTable("CSV/bad"), TableError);
  Write("CSV/short.txt", "h\rh\rh\r1,90");
  EXPECT_THROW(ReadLevelTable("CSV/short"), TableError);
  Write("CSV/word.txt", "h\rh\rh\r1,ninety,0,2,3");
  EXPECT_THROW(ReadLevelTable("CSV/word"), TableError);
  EXPECT_THROW(ReadDailyRewardTable("CSV/none"), engine::ResourceError);
}

}  // namespace
}  // namespace bubble
