// The boss leaderboard: the player's placement by the neighbouring scores (the worked numbers),
// the simulated players' growth on their own clocks, the stored list and the tables it refuses.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tables/BossRankData.h"
#include "engine/Random.h"
#include "events/BossRankListController.h"
#include "events/boss/BossChallengeActivity.h"
#include "events/boss/BossRankListPanel.h"
#include "tests/events/EventClockFixture.h"

namespace bubble::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// The table's ranks by position: the top ten, then sparse ranks below.
const std::vector<int> kRanks{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40, 50, 100};

struct Row {
  int ranking;
  int base;
  int cd = 5;
  int lower = 10;
  int upper = 20;
  int baseTime = 0;
};

std::string TableText(const std::vector<Row>& rows) {
  std::string text = "{\"excel\":[";
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& r = rows[i];
    text += std::string(i ? "," : "") + "{\"id\":" + std::to_string(i + 1) + ",\"Ranking\":" + std::to_string(r.ranking) +
            ",\"Base_Value\":" + std::to_string(r.base) + ",\"Rate\":1.0,\"CD\":" + std::to_string(r.cd) +
            ",\"Lower\":" + std::to_string(r.lower) + ",\"Upper\":" + std::to_string(r.upper) +
            ",\"BaseTime\":" + std::to_string(r.baseTime) + "}";
  }
  return text + "]}";
}

std::vector<Row> Table() {
  std::vector<Row> rows;
  for (std::size_t i = 0; i < kRanks.size(); ++i) rows.push_back({kRanks[i], 3000 - static_cast<int>(i) * 100});
  return rows;
}

class BossRankList : public EventClockFixture {
 protected:
  BossRankList() : savedTable(BossRankData::Instance()) { UseTable(Table()); }
  ~BossRankList() override {
    BossRankData::Instance() = savedTable;
    engine::Random::Shared().ScriptInts({});
  }

  void UseTable(const std::vector<Row>& rows) {
    BossRankData::Instance().Clear();
    BossRankData::Instance().LoadFromText(TableText(rows));
    list.RefreshData();
  }
  /// The simulated scores, top to bottom (one per table row).
  void Scores(const std::vector<int>& scores) {
    ASSERT_EQ(scores.size(), list.rankPlayerDatas.size());
    for (std::size_t i = 0; i < scores.size(); ++i) list.rankPlayerDatas[i].starCount = scores[i];
  }
  std::vector<int> ShownRanks() const {
    std::vector<int> ranks;
    for (const StarRankUserData& row : list.rankingDatas) ranks.push_back(row.rank);
    return ranks;
  }

  BossRankListController& list = BossRankListController::Instance();
  BossRankData savedTable;
};

struct Placement {
  const char* name;
  std::vector<int> scores;  // by position, ranks kRanks
  int player;
  int rank;
};

const std::vector<int> kTopTen{2000, 1900, 1800, 1700, 1600, 1500, 1400, 1300, 1200, 1100};

std::vector<int> With(std::vector<int> below) {
  std::vector<int> all = kTopTen;
  all.insert(all.end(), below.begin(), below.end());
  return all;
}

class BossRankPlacement : public BossRankList, public ::testing::WithParamInterface<Placement> {};

TEST_P(BossRankPlacement, ThePlayerIsPlacedByTheNeighbouringScores) {
  const Placement& c = GetParam();
  Scores(c.scores);
  list.UserNewScore(c.player);
  EXPECT_EQ(list.rankUserData.rank, c.rank);
  EXPECT_EQ(list.rankUserData.starCount, c.player);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedNumbers, BossRankPlacement,
    ::testing::Values(Placement{"NoScore", With({500, 300, 200, 100, 50}), 0, 10000},
                      Placement{"EqualToTheLowest", With({500, 300, 200, 100, 50}), 50, 101},
                      Placement{"HalfTheLowest", With({500, 300, 200, 100, 50}), 25, 5050},
                      Placement{"BetweenTwentyAndThirty", With({500, 300, 200, 100, 50}), 400, 25},
                      Placement{"EqualToTheFortieth", With({500, 400, 350, 300, 50}), 350, 41},
                      Placement{"TieInTheTopTenStaysBehind", With({500, 400, 350, 300, 50}), 1800, 4},
                      Placement{"AboveEveryone", With({500, 400, 350, 300, 50}), 5000, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Beating the row ranked 3 takes its place; the top-ten rows below it move one down in the shown
// list only (the stored rows keep their ranks).
TEST_F(BossRankList, APlayerInTheTopTenPushesTheRowsBelowItDownByOne) {
  Scores(With({500, 300, 200, 100, 50}));
  list.UserNewScore(1850);
  EXPECT_EQ(list.rankUserData.rank, 3);
  EXPECT_THAT(ShownRanks(), ElementsAreArray({1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 20, 30, 40, 50, 100}));
  EXPECT_EQ(list.rankPlayerDatas[2].rank, 3);
}

// A panel shows, of the first 13 rows, those ranked above the player or within the top ten; the
// player's row goes after those above it.
TEST_F(BossRankList, APanelShowsTheRowsAboveThePlayerAndTheTopTen) {
  struct Case {
    int player;
    std::vector<int> shown;  // ranks of the rows shown, in order
    int posIndex;
  };
  for (const Case& c : {Case{400, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20}, 11}, Case{1850, {1, 2, 4, 5, 6, 7, 8, 9, 10}, 2},
                        Case{0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 20, 30, 40}, 13}}) {
    SCOPED_TRACE(c.player);
    Scores(With({500, 300, 200, 100, 50}));
    list.UserNewScore(c.player);
    const BossRankListPanel::Shown shown = BossRankListPanel::ChooseRows(list.rankingDatas, list.rankUserData.rank);
    ASSERT_EQ(shown.rows.size(), 13u);
    std::vector<int> ranks;
    for (const auto& row : shown.rows)
      if (row) ranks.push_back(row->rank);
    EXPECT_EQ(ranks, c.shown);
    EXPECT_EQ(shown.posIndex, c.posIndex);
  }
}

// Equal scores keep their order through a sort, so a tie never swaps the names shown.
TEST_F(BossRankList, EqualScoresKeepTheirOrder) {
  std::vector<int> scores(kRanks.size(), 700);
  Scores(scores);
  std::vector<std::string> before;
  for (const auto& row : list.rankPlayerDatas) before.push_back(row.userData.name);
  list.UserNewScore(10);
  std::vector<std::string> after;
  for (const auto& row : list.rankPlayerDatas) after.push_back(row.userData.name);
  EXPECT_EQ(after, before);
}

struct Growth {
  const char* name;
  std::int64_t hoursAfterOpen;
  int usedTimer;
  int steps;
  int usedAfter;
};

class BossRankGrowth : public BossRankList, public ::testing::WithParamInterface<Growth> {};

// Each row turns its own elapsed hours into whole steps of its CD (5 here), capped at 72; once
// the edition is over the hours read 72.
TEST_P(BossRankGrowth, ARowGrowsByWholeStepsOfItsOwnClock) {
  const Growth& c = GetParam();
  UnlockEvents();
  OpenRotationTurn(3);
  Pass(c.hoursAfterOpen * kHour);
  // Only the first row may grow: the others have used every hour already.
  for (auto& row : list.rankPlayerDatas) row.usedTimer = BossRankListController::kMaxHours;
  list.rankPlayerDatas[0].usedTimer = c.usedTimer;
  const std::string name = list.rankPlayerDatas[0].userData.name;
  const int before = list.rankPlayerDatas[0].starCount;
  engine::Random::Shared().ScriptInts(std::deque<int>(static_cast<std::size_t>(c.steps), 15));

  list.UserRankDown();
  ASSERT_EQ(list.rankPlayerDatas[0].userData.name, name);
  EXPECT_EQ(list.rankPlayerDatas[0].usedTimer, c.usedAfter);
  EXPECT_EQ(list.rankPlayerDatas[0].starCount, before + 15 * c.steps);
}

INSTANTIATE_TEST_SUITE_P(Hours, BossRankGrowth,
                         ::testing::Values(Growth{"EightyHoursUsedSeventy", 80, 70, 0, 70},
                                           Growth{"EightyHoursUsedSixty", 80, 60, 2, 70},
                                           Growth{"TwelveHoursFromTheStart", 12, 0, 2, 10},
                                           Growth{"FourHoursIsLessThanAStep", 4, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A gain is Lower..Upper with both ends possible, and the growth rule is the position's: a row
// that the sort moved up grows by its new position's row of the table.
TEST_F(BossRankList, GrowthTakesTheParametersOfThePositionAndBothEndsOfTheGain) {
  std::vector<Row> rows = Table();
  rows[0].cd = 1;
  rows[0].lower = 7;
  rows[0].upper = 9;
  UseTable(rows);
  UnlockEvents();
  OpenRotationTurn(3);
  Pass(2 * kHour);
  for (auto& row : list.rankPlayerDatas) row.usedTimer = BossRankListController::kMaxHours;
  // The row at position 0 grows twice, by the ends of its gain.
  list.rankPlayerDatas[0].usedTimer = 0;
  const int before = list.rankPlayerDatas[0].starCount;
  engine::Random::Shared().ScriptInts({7, 9});
  list.UserRankDown();
  EXPECT_EQ(list.rankPlayerDatas[0].starCount, before + 16);
  EXPECT_EQ(list.rankPlayerDatas[0].usedTimer, 2);
}

// The list outlives the app: a start-up reads the stored rows back instead of making new ones.
TEST_F(BossRankList, AStartUpReadsTheStoredListBack) {
  Scores(With({500, 300, 200, 100, 50}));
  list.UserNewScore(400);
  const std::vector<StarRankUserData> rows = list.rankPlayerDatas;
  const StarRankUserData user = list.rankUserData;
  list.rankPlayerDatas.clear();
  list.InitData();
  EXPECT_EQ(list.rankPlayerDatas, rows);
  EXPECT_EQ(list.rankUserData, user);
  for (const auto& row : rows) EXPECT_FALSE(row.userData.name.empty());
}

struct BadTable {
  const char* name;
  void (*change)(std::vector<Row>& rows);
  const char* fault;
};

class BossRankBadTable : public BossRankList, public ::testing::WithParamInterface<BadTable> {};

// A table the placement cannot work with is refused at load: no simulated rows, the player
// unranked, one clear error.
TEST_P(BossRankBadTable, IsRefusedAtLoadAndLeavesThePlayerUnranked) {
  std::vector<Row> rows = Table();
  GetParam().change(rows);
  UseTable(rows);
  EXPECT_FALSE(list.TableUsable());
  EXPECT_TRUE(list.rankPlayerDatas.empty());
  EXPECT_THAT(log.Texts(engine::LogLevel::Error), Contains(HasSubstr(GetParam().fault)));
  list.UserNewScore(500);
  EXPECT_EQ(list.rankUserData.rank, BossRankListController::kNoRank);
  list.UserRankDown();
  EXPECT_TRUE(list.rankingDatas.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BossRankBadTable,
    ::testing::Values(BadTable{"TwelveRows", [](std::vector<Row>& r) { r.resize(12); }, "fewer than 13"},
                      BadTable{"FirstRowRankedEleven", [](std::vector<Row>& r) { r[0].ranking = 11; }, "below the top ten"},
                      BadTable{"LastRowWithoutScore", [](std::vector<Row>& r) { r.back().base = 0; }, "starts at 0 points"},
                      BadTable{"StepOfNoHours", [](std::vector<Row>& r) { r[4].cd = 0; }, "grows every 0 hours"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bubble::test
