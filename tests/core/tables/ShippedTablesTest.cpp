/*
 * Loads the packaged tables once for the whole suite and checks that their contents fit together:
 * ids without gaps, references from one table to rows of another, and rankings in the shape the
 * code expects. SetUpTestSuite points the shared Resources at the packaged files, collects log
 * lines and keeps the load report; the tests then read the shared table instances and change none
 * of them. A failure here usually means that table data has to be changed, so many checks print
 * the row concerned.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/tables/BankData.h"
#include "core/tables/BossLevelOrderData.h"
#include "core/tables/BossRankData.h"
#include "core/tables/ChallengeLevelData.h"
#include "core/tables/ChristmasLevelData.h"
#include "core/tables/DailyRewardData.h"
#include "core/tables/GameTables.h"
#include "core/tables/GoldenEggsRewardData.h"
#include "core/tables/HomelandRolesData.h"
#include "core/tables/LanguageData.h"
#include "core/tables/LevelData.h"
#include "core/tables/LevelOrderData.h"
#include "core/tables/LuckyBallData.h"
#include "core/tables/ObstacleGuideData.h"
#include "core/tables/ObstacleTipData.h"
#include "core/tables/RankData.h"
#include "core/tables/RankListData.h"
#include "core/tables/RankRewardData.h"
#include "core/tables/ReturnSpin.h"
#include "core/tables/SpinData.h"
#include "core/tables/TournamentCashData.h"
#include "core/tables/TournamentRankData.h"
#include "core/tables/TournamentRewardData.h"
#include "core/tables/TournamentTopRankData.h"
#include "core/tables/UnlockTipData.h"
#include "core/tables/WagmoorRewardData.h"
#include "core/texts/LanguageKey.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "tests/fixtures/ShippedAssets.h"

namespace bubble {
namespace {

// The packaged tables, loaded once, against the rules their readers rely on.
class ShippedTables : public ::testing::Test {
 protected:
  // Runs once before the first test. The root and the sink must be set before LoadAll, or the load
  // would read from another directory and its warnings would be missed.
  static void SetUpTestSuite() {
    saved = engine::Resources::Shared().root();
    engine::Resources::Shared().SetRoot(testing::ShippedAssets());
    // Everything above Info is kept, since a wrong column only logs a warning and leaves the load
    // report Ok.
    engine::Log::SetSink([](engine::LogLevel level, std::string_view line) {
      if (level != engine::LogLevel::Info) problems.emplace_back(line);
    });
    report = GameTables::LoadAll();
    engine::Log::SetSink({});
  }
  // Resources is shared by the whole process, so the old root is put back for other suites. This
  // waits until the end because one test reads another file from the packaged root.
  static void TearDownTestSuite() { engine::Resources::Shared().SetRoot(saved); }

  template <class T>
  static std::vector<int> Ids() {
    std::vector<int> ids;
    for (const auto& [id, row] : T::Instance().dataMap) ids.push_back(id);
    return ids;
  }
  // Comparing Ids with this checks three things at once: no gap, no repeat, and rows in ascending
  // order.
  static std::vector<int> OneTo(int n) {
    std::vector<int> ids;
    for (int i = 1; i <= n; ++i) ids.push_back(i);
    return ids;
  }

  // Static because googletest makes a new fixture object for each test, while these are filled
  // once for all.
  static inline std::filesystem::path saved;
  static inline TableLoadReport report;
  static inline std::vector<std::string> problems;
};

TEST_F(ShippedTables, EveryTableLoadsCleanly) {
  // The streamed text is evaluated only when the check fails, so front() is not called on an empty
  // list after a good load.
  EXPECT_TRUE(report.Ok()) << report.failed.front().table << ": " << report.failed.front().message;
  EXPECT_EQ(report.loaded.size(), GameTables::kTableCount);
  EXPECT_TRUE(problems.empty()) << problems.front();
  for (auto name : GameTables::TableNames()) EXPECT_FALSE(name.empty());
}

TEST_F(ShippedTables, EveryMapPositionLeadsToATunedLevel) {
  const auto& order = LevelOrderData::Instance();
  const auto& levels = LevelData::Instance();
  const int count = static_cast<int>(order.dataMap.size());
  EXPECT_GE(count, 30);
  EXPECT_EQ(Ids<LevelOrderData>(), OneTo(count));
  // Both columns are checked because either order can send a player to its level; the bank table
  // needs a row under the same position.
  for (const auto& [position, row] : order.dataMap) {
    EXPECT_TRUE(levels.dataMap.contains(row.OrderA)) << "order " << position;
    EXPECT_TRUE(levels.dataMap.contains(row.OrderB)) << "order " << position;
    EXPECT_TRUE(BankData::Instance().dataMap.contains(position)) << "bank row for order " << position;
  }
  // Skill bubbles unlock at orders 5, 30 and 50: the map must reach them.
  EXPECT_GT(count, 50);
  for (const auto& [id, row] : WagmoorRewardData::Instance().dataMap) {
    EXPECT_TRUE(order.dataMap.contains(row.Level)) << "cash level " << row.Level;
    // Get throws on a missing id, so the check before it is what names the cash level at fault.
    EXPECT_EQ(order.Get(row.Level).Reward, 0) << "a cash level pays no treasure";
  }
  for (const auto& [levelId, row] : ObstacleGuideData::Instance().dataMap)
    EXPECT_TRUE(levels.dataMap.contains(levelId));
}

TEST_F(ShippedTables, TutorialPagesExist) {
  const auto& tips = ObstacleTipData::Instance();
  // Pages 0, 15 and 16 pass without a tip row; any other page must be an id in ObstacleTipData.
  const auto validPage = [&](int page) { return page == 0 || page == 15 || page == 16 || tips.dataMap.contains(page); };
  for (const auto& [id, row] : LevelData::Instance().dataMap) EXPECT_TRUE(validPage(row.Teach)) << "level " << id;
  for (const auto& [id, row] : ChristmasLevelData::Instance().dataMap) EXPECT_TRUE(validPage(row.teach)) << id;
  auto& texts = LanguageData::Instance();
  for (const auto& [id, row] : tips.dataMap) {
    EXPECT_TRUE(texts.LanguageMap().contains(row.TipKey)) << row.TipKey;
    EXPECT_TRUE(texts.LanguageMap().contains(row.TitleKey)) << row.TitleKey;
  }
}

TEST_F(ShippedTables, EventLevelTablesFitTheirModes) {
  EXPECT_GE(ChallengeLevelData::Instance().dataMap.size(), 15u);
  std::vector<int> xmas;
  for (const auto& [id, row] : ChristmasLevelData::Instance().dataMap) {
    // Taking off the start id turns the event ids into 1 to 30, so one comparison covers their
    // range, order and number.
    xmas.push_back(id - ChristmasLevelData::ChristmasLevelStartID);
    EXPECT_EQ(row.level, id) << "a Christmas level finds its tuning under its own id";
  }
  EXPECT_EQ(xmas, OneTo(30));
  EXPECT_EQ(Ids<BossLevelOrderData>(), OneTo(static_cast<int>(BossLevelOrderData::Instance().dataMap.size())));
  EXPECT_EQ(Ids<DailyRewardData>(), OneTo(7));
  EXPECT_EQ(ReturnSpin::Instance().dataMap.size(), 6u);
  for (const auto& [id, row] : LuckyBallData::Instance().dataMap) {
    EXPECT_GE(row.SameBall, 0);
    EXPECT_LE(row.SameBall, 5) << "six matches cannot be drawn";
  }
  const auto& spins = SpinData::Instance().dataMap;
  // Asserted rather than expected, because end() - 1 below must not be formed on an empty table.
  ASSERT_FALSE(spins.empty());
  EXPECT_LT((spins.end() - 1)->second.Upper_Limit, 0) << "the last wheel row serves every spin";
}

TEST_F(ShippedTables, SimulatedRankingsHoldTheirShape) {
  // Item collect and Christmas: ids 1..N, distinct ascending ranks, none at 11.
  const auto& list = RankListData::Instance().dataMap;
  EXPECT_EQ(Ids<RankListData>(), OneTo(static_cast<int>(list.size())));
  // Starting from 0 makes the first rank at least 1, and the strict comparison refuses equal
  // ranks.
  int previous = 0;
  for (const auto& [id, row] : list) {
    EXPECT_GT(row.Ranking, previous);
    EXPECT_NE(row.Ranking, 11);
    EXPECT_LT(row.Lower, row.Upper);
    previous = row.Ranking;
  }
  // Each step must begin one above the end of the last, without gap or overlap. The first must
  // start at 201; if it ended at 300, the next would have to start at 301.
  int covered = 200;
  for (const auto& [id, row] : RankData::Instance().dataMap) {
    EXPECT_EQ(row.Rank_Lower, covered + 1);
    covered = row.Rank_Upper;
  }
  EXPECT_GE(covered, 10000) << "a new player at rank 10000 finds a step";
  previous = 0;
  for (const auto& [id, row] : RankRewardData::Instance().dataMap) {
    EXPECT_GT(row.Rank, previous);
    previous = row.Rank;
  }

  const auto& boss = BossRankData::Instance().dataMap;
  EXPECT_GE(boss.size(), 13u);
  EXPECT_EQ(Ids<BossRankData>(), OneTo(static_cast<int>(boss.size())));
  // First and last mean position in the file here, as dataMap keeps file order.
  EXPECT_LE(boss.begin()->second.Ranking, 10);
  EXPECT_GT((boss.end() - 1)->second.Base_Value, 0);

  const auto& top = TournamentTopRankData::Instance().dataMap;
  EXPECT_EQ(Ids<TournamentTopRankData>(), OneTo(static_cast<int>(top.size())));
  EXPECT_LE(top.begin()->second.Ranking, 10);

  for (int group = 2; group <= 5; ++group) {
    const auto& rows = TournamentRankData::Instance().rankGroupDatas.at(group);
    EXPECT_GE(rows.back().Ranking, 24) << "group " << group;
    // With a plain less-than, is_sorted lets equal rankings pass, unlike the strict checks above.
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(), [](auto& a, auto& b) { return a.Ranking < b.Ranking; }));
  }
  // Rewards are needed for group 1 as well, while the rank rows above are checked from group 2 on.
  for (int group = 1; group <= 5; ++group)
    EXPECT_TRUE(TournamentRewardData::Instance().rewardGroupDatas.contains(group)) << group;
  const auto& cash = TournamentCashData::Instance().cashDatas;
  EXPECT_TRUE(std::any_of(cash.begin(), cash.end(), [](auto& r) { return r.country == "US"; }));

  // The name pool is parsed here directly and not through a table class. It needs at least as many
  // entries as each simulated ranking has rows.
  const auto pool = nlohmann::json::parse(engine::Resources::Shared().LoadTextUncached("Excel2Json/name_AI_game"));
  const std::size_t names = pool.at("excel").size();
  EXPECT_GE(names, list.size());
  EXPECT_GE(names, boss.size());
  EXPECT_GE(names, top.size());
  EXPECT_GE(names, 24u);
  for (const auto& entry : pool.at("excel")) {
    EXPECT_TRUE(entry.at("name").is_string());
    EXPECT_TRUE(entry.at("icon").is_number_integer());
  }
}

TEST_F(ShippedTables, PrizeAndHomeTablesCoverTheirReaders) {
  const auto& eggs = GoldenEggsRewardData::Instance().typeData;
  // Index 0 holds group 1, which needs three rows or more; the other two groups need at least one.
  EXPECT_GE(eggs[0].size(), 3u);
  EXPECT_FALSE(eggs[1].empty());
  EXPECT_FALSE(eggs[2].empty());
  // Starting from -1 lets the first UnlockLevel be 0, and after that each must be higher than the
  // last.
  int previous = -1;
  for (const auto& [id, row] : UnlockTipData::Instance().dataMap) {
    EXPECT_GT(row.UnlockLevel, previous);
    previous = row.UnlockLevel;
  }
  const auto& roles = HomelandRolesData::Instance();
  // Keys are the role id minus one, so key 1 is the row with id 2.
  EXPECT_EQ(roles.roleUnlock.at(1), 1);  // the Hedgehog
  EXPECT_EQ(roles.roleUnlock.at(2), 4);  // the Dog
}

TEST_F(ShippedTables, EveryTextKeyHasAllSixLanguages) {
  auto& texts = LanguageData::Instance();
  // Goes through the keys known to the code, so extra rows in the table are not looked at.
  for (std::string_view key : LanguageKey::kAll) {
    const LanguageData* row = texts.LanguageMap().find(std::string(key));
    // A missing key ends the test because row is dereferenced below, while an empty text is only
    // noted and the loop goes on.
    ASSERT_NE(row, nullptr) << key;
    for (auto language : {Language::English, Language::Arabic, Language::German, Language::Portuguese, Language::Thai,
                          Language::ChineseSimplified})
      EXPECT_FALSE(row->Text(language).empty()) << key << " in language " << static_cast<int>(language);
  }
}

}  // namespace
}  // namespace bubble
