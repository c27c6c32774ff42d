/*
 * Runs GameTables::LoadAll over a whole directory of tables and checks the shared instances it
 * fills. Two tests start from a copy of the packaged tables, one of them after breaking three;
 * another writes small tables by hand to follow single values from a JSON column into the builder
 * maps. The instances outlive a test, so each load has to replace what an earlier one left. Files
 * must be in place before LoadAll is called.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/tables/BankData.h"
#include "core/tables/ChallengeLevelData.h"
#include "core/tables/ChristmasLevelData.h"
#include "core/tables/ChristmasStoreData.h"
#include "core/tables/DailyRewardData.h"
#include "core/tables/GameTables.h"
#include "core/tables/GoldenEggsRewardData.h"
#include "core/tables/HomelandData.h"
#include "core/tables/HomelandRolesData.h"
#include "core/tables/LanguageData.h"
#include "core/tables/LevelData.h"
#include "core/tables/LevelOrderData.h"
#include "core/tables/ObstacleGuideData.h"
#include "core/tables/RankData.h"
#include "core/tables/SpinData.h"
#include "core/tables/TournamentCashData.h"
#include "core/tables/TournamentRankData.h"
#include "core/tables/TournamentRewardData.h"
#include "tests/fixtures/ShippedAssets.h"
#include "tests/fixtures/TableFiles.h"

namespace bubble {
namespace {

// Adds a way to start from the packaged tables, which a test can then break one at a time.
class GameTablesTest : public testing::TableFiles {
 protected:
  // Call this before WriteTable or remove, since overwrite_existing would put the packaged files
  // back over the changed ones. Changes made afterwards touch only the copy under dir. A failed
  // ASSERT here leaves this helper alone, and the calling test goes on.
  void CopyShippedTables() {
    const auto from = testing::ShippedAssets() / "Excel2Json";
    ASSERT_TRUE(std::filesystem::is_directory(from)) << "no packaged tables under " << from;
    std::filesystem::copy(from, dir / "Excel2Json", std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  }
};

TEST_F(GameTablesTest, BrokenTablesAreLoggedByNameAndTheOthersStillLoad) {
  CopyShippedTables();
  // Three different ways to fail: JSON cut off in the middle, a file that is not there, and an id
  // that comes twice.
  WriteTable("Data_Bank", R"({"excel":[{"id":1,)");
  std::filesystem::remove(dir / "Excel2Json/Data_Spin.json");
  WriteTable("Data_Rank", R"({"excel":[{"id":1,"Value":5},{"id":2},{"id":1}]})");

  const TableLoadReport report = GameTables::LoadAll();

  std::vector<std::string> failed;
  for (const auto& f : report.failed) failed.push_back(f.table);
  // The vectors are compared in order, so this also fixes the order in which failures are
  // reported: Data_Spin comes before Data_Rank, which is not alphabetical.
  EXPECT_EQ(failed, (std::vector<std::string>{"Data_Bank", "Data_Spin", "Data_Rank"}));
  EXPECT_EQ(report.loaded.size(), GameTables::kTableCount - 3);
  for (const char* name : {"Data_Bank", "Data_Spin", "Data_Rank"})
    EXPECT_TRUE(AnyContains(errors, std::string("Table ") + name + " failed to load")) << name;
  EXPECT_TRUE(AnyContains(errors, "Excel2Json/Data_Spin"));

  // The rows before the repeated id stay; later tables loaded in full.
  EXPECT_EQ(RankData::Instance().dataMap.size(), 2u);
  // These two fail before a row can be read, so their maps must be empty even if an earlier load
  // in the same process had filled the shared instances.
  EXPECT_TRUE(BankData::Instance().dataMap.empty());
  EXPECT_TRUE(SpinData::Instance().dataMap.empty());
  EXPECT_FALSE(LevelData::Instance().dataMap.empty());
  EXPECT_FALSE(ObstacleGuideData::Instance().dataMap.empty());
  EXPECT_FALSE(LanguageData::Instance().LanguageMap().empty());
}

TEST_F(GameTablesTest, LoadingAgainGivesTheSameRows) {
  CopyShippedTables();
  ASSERT_TRUE(GameTables::LoadAll().Ok());
  const auto levels = LevelData::Instance().dataMap.size();
  const auto texts = LanguageData::Instance().LanguageMap().size();
  // LoadData throws on an id that is already stored, so a second LoadAll can only be Ok if the old
  // rows are dropped first. The sizes kept above show that nothing was added or lost.
  const TableLoadReport again = GameTables::LoadAll();
  EXPECT_TRUE(again.Ok());
  EXPECT_EQ(LevelData::Instance().dataMap.size(), levels);
  // The builder map holds one entry for each level, so its size must follow dataMap after a reload
  // too.
  EXPECT_EQ(LevelData::Instance().levelDifficulty.size(), levels);
  EXPECT_EQ(LanguageData::Instance().LanguageMap().size(), texts);
}

TEST_F(GameTablesTest, EveryTableHasItsOwnFileName) {
  const auto& names = GameTables::TableNames();
  std::vector<std::string> sorted(names.begin(), names.end());
  std::sort(sorted.begin(), sorted.end());
  // Sorting puts equal names next to each other, so finding no equal neighbours means that no two
  // tables share a file.
  EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  for (auto name : names) EXPECT_EQ(name.substr(0, 5), "Data_");
}

TEST_F(GameTablesTest, BuildersMakeTheirMapsInFileOrder) {
  // Id 2 stands before id 1 so that file order and sorted order differ; levelGold must begin with
  // key 2.
  WriteTable("Data_Order", R"({"excel":[{"id":2,"Reward":5,"OrderA":20,"OrderB":21},{"id":1,"OrderA":10,"OrderB":11,"Hammer":1}]})");
  WriteTable("Data_Challenge", R"({"excel":[{"id":3001,"Pass":60,"Hard":1,"Bubble1":2,"Bubble2":3}]})");
  WriteTable("Data_Dailyreward", R"({"excel":[{"id":7,"reward1_type":2,"reward1_value":2,"reward2_type":3,"reward2_value":1}]})");
  WriteTable("Data_XmasLevel", R"({"excel":[{"id":20001,"level":20001,"special":1,"teach":15,"first":20,"snow1":1,"snow2":2,"snow3":3,"pass":40,"hard":1,"bubble1":4,"bubble2":5},
                                            {"id":20002,"level":20002,"special":2}]})");
  WriteTable("Data_XmasExchange", R"({"excel":[{"id":1,"item":2,"sale":1,"quantity":3,"snow":120}]})");
  WriteTable("Data_GoldenEggsReward", R"({"excel":[{"id":1,"Group":2,"Reward_Value":1.5},{"id":2,"Group":1},{"id":3,"Group":4},{"id":4,"Group":2}]})");
  WriteTable("Data_TournamentRank", R"({"excel":[{"id":1,"Group":3,"Ranking":5},{"id":2,"Group":2,"Ranking":24},{"id":3,"Group":3,"Ranking":24}]})");
  WriteTable("Data_TournamentReward", R"({"excel":[{"id":1,"Group":1,"Rank":1,"DollarID":30},{"id":2,"Group":1,"Rank":10}]})");
  WriteTable("Data_TournamentCash", R"({"excel":[{"id":1,"country":"US","one":100.5},{"id":2,"country":"IN"}]})");
  WriteTable("Data_Homeland", R"({"excel":[{"id":1,"Type":2,"Level":1,"Donuts":300,"Time":60},{"id":2,"Type":3,"Level":1,"Donuts":50},
                                           {"id":3,"Type":2,"Level":1,"Donuts":310,"Time":70},{"id":4,"Type":2,"Level":2,"Donuts":600}]})");
  WriteTable("Data_HomelandRole", R"({"excel":[{"id":1},{"id":2,"Donuts":200,"Time":86400,"Interval":3600,"Unlock":1}]})");

  // Only some of the tables are written here, so the report is not required to be Ok.
  GameTables::LoadAll();

  const auto& order = LevelOrderData::Instance();
  EXPECT_EQ(order.levelOrderA.at(1), 10);
  EXPECT_EQ(order.levelOrderB.at(2), 21);
  EXPECT_EQ(order.levelGold.begin()->first, 2);

  EXPECT_EQ(ChallengeLevelData::Instance().initBubbleColor.at(3001).color1, 2);
  EXPECT_EQ(ChallengeLevelData::Instance().levelPassRate.at(3001), 60);
  EXPECT_EQ(DailyRewardData::Instance().dailyReward.at(7).num2, 1);

  const auto& xmas = ChristmasLevelData::Instance();
  // levelID, specialLevel, levelReward and levelFirstReward are keyed by the row id minus one, so
  // row 20001 is found under 20000. levelDifficulty and initBubbleColor below keep 20001 as it is.
  // Mixing the two kinds of key reads the neighbouring level or throws.
  EXPECT_EQ(xmas.levelID.at(20000), 20001);
  EXPECT_TRUE(xmas.specialLevel.at(20000));
  EXPECT_FALSE(xmas.specialLevel.at(20001));  // only 1 marks a Santa level
  EXPECT_EQ(xmas.levelReward.at(20000), (std::array<std::int32_t, 3>{1, 2, 3}));
  EXPECT_EQ(xmas.levelFirstReward.at(20000), 20);
  EXPECT_EQ(xmas.levelDifficulty.at(20001), 1);
  EXPECT_EQ(xmas.initBubbleColor.at(20001).color2, 5);
  // Shows that the tuning maps have no entry under the shifted key.
  EXPECT_FALSE(xmas.levelDifficulty.contains(20000));

  EXPECT_EQ(ChristmasStoreData::Instance().storeItems.at(1).snow, 120);

  const auto& eggs = GoldenEggsRewardData::Instance();
  // Group n goes to typeData[n - 1]: row 2 of group 1 lands in index 0, rows 1 and 4 of group 2 in
  // index 1, and index 2 stays empty. The sizes are asserted because the elements are indexed
  // right after.
  ASSERT_EQ(eggs.typeData[0].size(), 1u);
  ASSERT_EQ(eggs.typeData[1].size(), 2u);
  EXPECT_EQ(eggs.typeData[1][0].id, 1);
  EXPECT_EQ(eggs.typeData[1][1].id, 4);
  EXPECT_FLOAT_EQ(eggs.typeData[1][0].Reward_Value, 1.5f);
  EXPECT_TRUE(eggs.typeData[2].empty());
  // Row 3 names a group outside the three lists; it is logged as an error and kept out of them.
  EXPECT_TRUE(AnyContains(errors, "group 4"));

  const auto& ranks = TournamentRankData::Instance().rankGroupDatas;
  // Groups stand in the order they first appear, here 3 and then 2, and each keeps its rows in
  // file order, so the second row of group 3 is the one with id 3.
  EXPECT_EQ(ranks.begin()->first, 3);
  ASSERT_EQ(ranks.at(3).size(), 2u);
  EXPECT_EQ(ranks.at(3)[1].Ranking, 24);
  EXPECT_EQ(TournamentRewardData::Instance().rewardGroupDatas.at(1).size(), 2u);
  // cashDatas is a list read by position from 0, not by id, so index 1 is the row with id 2.
  ASSERT_EQ(TournamentCashData::Instance().cashDatas.size(), 2u);
  EXPECT_EQ(TournamentCashData::Instance().cashDatas[1].country, "IN");

  // The outer key is Type, and the maps inside are keyed by Level. Rows 1 and 3 are both type 2,
  // level 1.
  const auto& home = HomelandData::Instance().componentDatas;
  EXPECT_EQ(home.at(2).donuts.at(1), 310);  // the later row for the same level replaces
  EXPECT_EQ(home.at(2).time.at(1), 70);
  EXPECT_EQ(home.at(2).donuts.at(2), 600);
  EXPECT_EQ(home.at(3).donuts.at(1), 50);
  const auto& roles = HomelandRolesData::Instance();
  // Role maps are keyed by id minus one: role 2 is at 1, and role 1, which has only an id, reads
  // 0. Two rows give the keys 0 and 1, so 2 must throw.
  EXPECT_EQ(roles.roleCost.at(1), 200);
  EXPECT_EQ(roles.roleUnlock.at(0), 0);
  EXPECT_THROW((void)roles.roleTime.at(2), std::out_of_range);
}

}  // namespace
}  // namespace bubble
