/*
 * Checks how runs of wins and failures change the stored move count of the next level, which extra
 * moves a payer type or star rank gives, and how colours are drawn. LevelDifficultyHelper keeps
 * its switch, counters and services pointer in static state, so the fixture resets them around
 * each test. Each call goes through FakeServices, whose maps supply the level data and receive the
 * stored values and statistics, while LogCapture records why a step did nothing. A test sets the
 * switch and payer type first, then drives the counters, then compares maps, statistics and log
 * lines.
 */
#include "board/LevelDifficultyHelper.h"

#include <map>
#include <set>

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "tests/fixtures/LogCapture.h"

namespace bubble {
namespace {

using Color = BubbleModel::Color;
using Colors = std::vector<Color>;
using engine::LogLevel;

// The defaulted comparison lets a test compare the whole list of reports, so an extra, missing or
// misordered one fails.
struct Statistic {
  std::string operation, object, entrance, tab;
  bool operator==(const Statistic&) const = default;
};

// A settings store, a level list and a statistics sink kept in memory. The store outlives a
// simulated app restart (ResetRunCounters), as the real one does.
class FakeServices : public LevelDifficultyServices {
 public:
  // The level to adjust is the one after this, so 4 means level 5 by default.
  int maxUnlocked = 4;
  int totalLevels = 100;
  int payType = 0;
  std::map<int, int> assetMoves;
  std::map<int, LevelDifficultyRow> rows;
  std::map<std::string, int> ints;
  std::map<std::string, bool> bools;
  std::vector<Statistic> statistics;

  int MaxUnlockedLevelId() override { return maxUnlocked; }
  int TotalLevelsCount() override { return totalLevels; }
  std::optional<int> LevelAssetMoves(int level) override {
    auto it = assetMoves.find(level);
    // An empty result means that the level has no asset, which the helper must tell apart from a
    // real count of 0.
    return it == assetMoves.end() ? std::nullopt : std::optional<int>(it->second);
  }
  std::optional<LevelDifficultyRow> LevelRow(int level) override {
    auto it = rows.find(level);
    return it == rows.end() ? std::nullopt : std::optional<LevelDifficultyRow>(it->second);
  }
  int PayCountType() override { return payType; }
  // Ints and bools are kept in separate maps, but a key counts as stored if it is in either.
  bool HasStoredKey(const std::string& key) override { return ints.count(key) > 0 || bools.count(key) > 0; }
  void SetStoredInt(const std::string& key, int value) override { ints[key] = value; }
  bool GetStoredBool(const std::string& key, bool defaultValue) override {
    auto it = bools.find(key);
    return it == bools.end() ? defaultValue : it->second;
  }
  void SetStoredBool(const std::string& key, bool value) override { bools[key] = value; }
  void StatisticsFor103(const std::string& operation, const std::string& object, const std::string& entrance,
                        const std::string& tab) override {
    statistics.push_back({operation, object, entrance, tab});
  }
};

class LevelDifficultyHelperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LevelDifficultyHelper::ResetRunCounters();
    LevelDifficultyHelper::SetLevelDifficult(false);
    LevelDifficultyHelper::SetServices(&services);
    // Level 5 follows the highest unlocked level 4; level 6 follows once 5 is unlocked.
    services.assetMoves = {{5, 30}, {6, 25}};
    services.rows = {{5, {.victory = -2, .failure = 4, .payType1 = 1, .payType2 = 3}},
                     {6, {.victory = -1, .failure = 6, .payType1 = 2, .payType2 = 5}}};
    // A fixed seed makes the random draws the same on each run.
    engine::Random::Shared().Seed(99);
  }
  void TearDown() override {
    // The helper holds a raw pointer to the `services` member, so it must let go before the
    // fixture is destroyed.
    LevelDifficultyHelper::SetServices(nullptr);
    LevelDifficultyHelper::SetLevelDifficult(false);
    LevelDifficultyHelper::ResetRunCounters();
  }

  static void Fail(int times) {
    for (int i = 0; i < times; ++i) LevelDifficultyHelper::UpdateFailedCount();
  }
  static void Win(int times) {
    for (int i = 0; i < times; ++i) LevelDifficultyHelper::UpdateWinningCount();
  }

  FakeServices services;
  test::LogCapture log;
};

// SetUp leaves the switch off. Five failures and three wins would pass both limits, yet even the
// counters must stay at 0.
TEST_F(LevelDifficultyHelperTest, SwitchOffLeavesEverythingAlone) {
  services.payType = 2;
  Fail(5);
  Win(3);
  EXPECT_EQ(LevelDifficultyHelper::FailedCount(), 0);
  EXPECT_EQ(LevelDifficultyHelper::WinningCount(), 0);
  EXPECT_EQ(LevelDifficultyHelper::GetPayTypeToMoves(5), 0);
  EXPECT_TRUE(services.ints.empty());
  EXPECT_TRUE(services.bools.empty());
  EXPECT_TRUE(services.statistics.empty());
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(LevelDifficultyHelperTest, FifthFailureInARowAdjustsTheNextLevelOnce) {
  LevelDifficultyHelper::SetLevelDifficult(true);
  services.payType = 2;
  Fail(4);
  EXPECT_TRUE(services.ints.empty());
  EXPECT_EQ(log.Count(LogLevel::Info), 4 * 3);  // the count and the two lines saying why not

  log.lines.clear();
  Fail(1);
  // The asset's 30 moves gain 3 for payer type 2 and then 4 for the failures, which gives 37. Both
  // steps report: object "4" for the payer extra and "2" for the failure adjustment.
  EXPECT_EQ(services.ints, (std::map<std::string, int>{{"level_moves_5", 30 + 3 + 4}}));
  EXPECT_EQ(log.Texts(LogLevel::Info),
            (std::vector<std::string>{"failedCount 5", "level 5 moves before 30", "moves after pay 33",
                                      "moves after Failure 37"}));
  EXPECT_EQ(services.statistics, (std::vector<Statistic>{{"bubble_difficulty_open", "4", "", "6"},
                                                         {"bubble_difficulty_open", "2", "", "6"}}));

  // A sixth failure, even on the next level with no stored count, only logs.
  services.maxUnlocked = 5;
  log.lines.clear();
  Fail(1);
  EXPECT_EQ(services.ints.size(), 1u);
  EXPECT_EQ(log.Texts(LogLevel::Info),
            (std::vector<std::string>{"failedCount 6", "level 6 total 100", "HasKey False"}));
}

// Unlike failures, wins adjust from the third onwards, so the fourth in a row changes a level as
// well. One failure sets the run of wins back to 0, which is why two wins before it and two after
// it store nothing.
TEST_F(LevelDifficultyHelperTest, ThirdAndLaterFirstWinsAdjustEachNextLevel) {
  LevelDifficultyHelper::SetLevelDifficult(true);
  Win(2);
  EXPECT_TRUE(services.ints.empty());
  Fail(1);  // breaks the run of wins
  EXPECT_EQ(LevelDifficultyHelper::WinningCount(), 0);
  Win(2);
  EXPECT_TRUE(services.ints.empty());

  log.lines.clear();
  Win(1);
  // The default payer type 0 adds nothing, so only the victory value of -2 applies: 30 - 2 = 28.
  EXPECT_EQ(services.ints, (std::map<std::string, int>{{"level_moves_5", 30 - 2}}));
  EXPECT_EQ(log.Texts(LogLevel::Info).back(), "moves after Victory 28");
  EXPECT_EQ(services.statistics.back(), (Statistic{"bubble_difficulty_open", "1", "", "6"}));
  EXPECT_EQ(LevelDifficultyHelper::FailedCount(), 0);

  // Level 5 now has a stored count, so the next level has to move on to 6 for the fourth win to
  // have something to change.
  services.maxUnlocked = 5;
  Win(1);
  EXPECT_EQ(services.ints.at("level_moves_6"), 25 - 1);
}

TEST_F(LevelDifficultyHelperTest, StoredMovesAreNeverRewritten) {
  LevelDifficultyHelper::SetLevelDifficult(true);
  // An existing key blocks the adjustment, so 41 stays where a fresh level would have been given
  // 28.
  services.ints["level_moves_5"] = 41;
  Win(3);
  EXPECT_EQ(services.ints.at("level_moves_5"), 41);
  EXPECT_EQ(log.Texts(LogLevel::Info).back(), "HasKey True");
  EXPECT_TRUE(services.statistics.empty());
}

TEST_F(LevelDifficultyHelperTest, NoNextLevelStoresNothingAndLogsWhy) {
  LevelDifficultyHelper::SetLevelDifficult(true);
  // The next level must be below the total: 100 of 100 is refused even though no count is stored
  // for it.
  services.maxUnlocked = 99;  // the next level would be 100 of 100
  Fail(4);
  log.lines.clear();
  Fail(1);
  EXPECT_TRUE(services.ints.empty());
  EXPECT_EQ(log.Texts(LogLevel::Info),
            (std::vector<std::string>{"failedCount 5", "level 100 total 100", "HasKey False"}));
}

TEST_F(LevelDifficultyHelperTest, MissingAssetOrRowIsLoggedAndStoresNothing) {
  LevelDifficultyHelper::SetLevelDifficult(true);
  services.assetMoves.erase(5);
  // The third win fails on the missing asset and the fourth on the missing row, with one error
  // each. Nothing was stored the first time, so the fourth win tries level 5 again.
  Win(3);
  services.assetMoves[5] = 30;
  services.rows.erase(5);
  Win(1);
  EXPECT_TRUE(services.ints.empty());
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_TRUE(services.statistics.empty());
}

TEST_F(LevelDifficultyHelperTest, PayerTypeExtraIsReportedOnceEver) {
  LevelDifficultyHelper::SetLevelDifficult(true);
  struct Case {
    int payType;
    int extra;
  };
  // Types 0 and 3 give no extra. Type 2 comes last on purpose, as it is still set when level 6 is
  // read below and gives 5.
  for (const Case& c : {Case{0, 0}, Case{3, 0}, Case{1, 1}, Case{2, 3}}) {
    services.payType = c.payType;
    EXPECT_EQ(LevelDifficultyHelper::GetPayTypeToMoves(5), c.extra) << c.payType;
  }
  EXPECT_EQ(services.statistics, (std::vector<Statistic>{{"bubble_difficulty_open", "3", "", "6"},
                                                         {"bubble_difficulty_open", "4", "", "6"}}));

  LevelDifficultyHelper::ResetRunCounters();  // an app restart keeps the stored flags
  EXPECT_EQ(LevelDifficultyHelper::GetPayTypeToMoves(6), 5);
  EXPECT_EQ(services.statistics.size(), 2u);
  // A flag is stored as false once its type has been reported; that is what keeps the restart from
  // reporting again.
  EXPECT_FALSE(services.bools.at("Pay_Type1"));
  EXPECT_FALSE(services.bools.at("Pay_Type2"));
}

// The star rank extra is read from the payType1 column: 1 for level 5 and 2 for level 6. Its first
// report uses up the stored flag that payer type 1 also checks, so that type still gets its extra
// move but sends no report.
TEST_F(LevelDifficultyHelperTest, StarRankExtraIgnoresTheSwitchAndSharesTheTypeOneFlag) {
  EXPECT_EQ(LevelDifficultyHelper::GetStarRankLimitMoves(5), 1);
  EXPECT_EQ(LevelDifficultyHelper::GetStarRankLimitMoves(6), 2);
  EXPECT_EQ(services.statistics, (std::vector<Statistic>{{"bubble_difficulty_open", "5", "", "6"}}));

  LevelDifficultyHelper::SetLevelDifficult(true);
  services.payType = 1;
  EXPECT_EQ(LevelDifficultyHelper::GetPayTypeToMoves(5), 1);
  EXPECT_EQ(services.statistics.size(), 1u);  // type 1 came second: never reported

  // A level without a row gives 0 extra moves and one error.
  EXPECT_EQ(LevelDifficultyHelper::GetStarRankLimitMoves(7), 0);  // no such row
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(LevelDifficultyHelperTest, WithoutServicesTheSwitchedOnPathsLogAnError) {
  LevelDifficultyHelper::SetServices(nullptr);
  LevelDifficultyHelper::SetLevelDifficult(true);
  Fail(5);
  EXPECT_EQ(LevelDifficultyHelper::GetStarRankLimitMoves(5), 0);
  EXPECT_EQ(LevelDifficultyHelper::GetPayTypeToMoves(5), 0);
  // Each of the five failures logs one error and so does each of the two getters: 5 + 1 + 1 = 7.
  EXPECT_EQ(log.Count(LogLevel::Error), 7);
}

// A pair has two different colours, so two staged colours allow just two results, one for each
// order. With 200 draws both are sure to turn up in practice.
TEST_F(LevelDifficultyHelperTest, ColorDrawsPickStagedColors) {
  const std::vector<int> counts(BubbleModel::kColorSlots, 0);
  const Colors twoStaged = {Color::Red, Color::Blue};
  std::set<Colors> pairs;
  for (int i = 0; i < 200; ++i) {
    Colors pair = LevelDifficultyHelper::GetRandomColors(twoStaged, counts);
    ASSERT_EQ(pair.size(), 2u);
    pairs.insert(pair);
  }
  EXPECT_EQ(pairs, (std::set<Colors>{{Color::Red, Color::Blue}, {Color::Blue, Color::Red}}));

  const Colors staged = {Color::Blue, Color::Red, Color::Yellow};
  // Index 0 takes blue. Index 1 then picks from what is left, red and yellow, and gives yellow;
  // without taking blue out it would give red. Index 2 serves the single draw from the full list,
  // again yellow.
  engine::Random::Shared().ScriptInts({0, 1, 2});
  EXPECT_EQ(LevelDifficultyHelper::GetRandomColors(staged, counts), (Colors{Color::Blue, Color::Yellow}));
  EXPECT_EQ(LevelDifficultyHelper::GetRandomColor(staged, counts), Color::Yellow);

  // Heavy counts do not weight the draw.
  const std::vector<int> heavy = {0, 0, 0, 1000, 0, 0, 0};
  std::map<Color, int> seen;
  // An even draw gives each colour about 1000 of 3000. The limit of 800 leaves wide room for
  // chance, but a draw weighted by the 1000 in one slot would fall far below it for the other
  // colours.
  for (int i = 0; i < 3000; ++i) ++seen[LevelDifficultyHelper::GetRandomColor(staged, heavy)];
  for (Color c : staged) EXPECT_GT(seen[c], 800);
}

// One staged colour comes back alone instead of as a pair, so a caller cannot count on two
// entries. With none staged, a colour between Blue and Orange is returned.
TEST_F(LevelDifficultyHelperTest, TooFewStagedColorsFallBackWithAnError) {
  const Colors one = {Color::Green};
  EXPECT_EQ(LevelDifficultyHelper::GetRandomColors(one, {}), (Colors{Color::Green}));
  const Colors none;
  const Colors fallback = LevelDifficultyHelper::GetRandomColors(none, {});
  ASSERT_EQ(fallback.size(), 1u);
  EXPECT_TRUE(fallback[0] >= Color::Blue && fallback[0] <= Color::Orange);
  const Color single = LevelDifficultyHelper::GetRandomColor(none, {});
  EXPECT_TRUE(single >= Color::Blue && single <= Color::Orange);
  // Three calls log four errors, so one of them logs twice.
  EXPECT_EQ(log.Count(LogLevel::Error), 4);
}

}  // namespace
}  // namespace bubble
