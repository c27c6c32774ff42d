// The Christmas leaderboard on an injected clock: growth by elapsed hours within the edition,
// the player's steps for a won level's snow, the re-placement, the rows shown, and the saved list.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/prefs/PrefsHelper.h"
#include "core/tables/RankData.h"
#include "core/tables/RankListData.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "events/christmas/ChristmasActivity.h"
#include "events/christmas/ChristmasRankListController.h"
#include "events/christmas/ChristmasRankListPanel.h"
#include "tests/events/EventClockFixture.h"

namespace bubble::test {
namespace {

using ::testing::ElementsAre;
using ::testing::Optional;

// Twelve simulated players ranked 1..10, 12 and 15, each growing 3 to 5 an hour.
std::string RankListTable() {
  std::string rows;
  // Ranks 11, 13 and 14 are left free, so the player can land between two simulated players
  // without sharing a rank.
  const int rankings[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15};
  for (int i = 0; i < 12; ++i) {
    if (i) rows += ",";
    // Base values fall by 100 a row, from 1200 down to 100. Upper is exclusive: Lower 3 and Upper
    // 6 draw 3, 4 or 5.
    rows += "{\"id\":" + std::to_string(i + 1) + ",\"Ranking\":" + std::to_string(rankings[i]) +
            ",\"Base_Value\":" + std::to_string(1200 - 100 * i) + ",\"Rate\":1.8,\"Lower\":3,\"Upper\":6}";
  }
  return "{\"excel\":[" + rows + "]}";
}

// Gives each test a new list at the first second of the edition, with tables small enough to work
// results out by hand. CalculateRankList(true) is the win path and moves the player for the last
// gain; with false it applies elapsed hours and re-places the player without a win step. The snow
// total lives in ChristmasActivity, so it has to be set before either call.
class ChristmasRankList : public EventClockFixture {
 protected:
  ChristmasRankList() {
    engine::Resources::Shared().SetRoot(engine::Resources::DefaultRoot("", nullptr));
    // Makes the random draws repeat from run to run; the tests still check ranges rather than
    // drawn values.
    engine::Random::Shared().Seed(11);
    RankListData::Instance().Clear();
    RankListData::Instance().LoadFromText(RankListTable());
    RankData::Instance().Clear();
    // The player's present rank picks the row, and the step is Value plus or minus Range: 60 to
    // 100 places from ranks 201 to 1000, 1200 to 1800 from ranks 1001 to 10000.
    RankData::Instance().LoadFromText(R"({"excel":[{"id":1,"Rank_Lower":201,"Rank_Upper":1000,"Value":80,"Range":20},
                                                   {"id":2,"Rank_Lower":1001,"Rank_Upper":10000,"Value":1500,"Range":300}]})");
    // A locked event stores no start, so the order, the date and the clock are all set before
    // InitActivity.
    PrefsHelper::SetMaxUnlockedLevelId(10);
    christmas.startTime = {2019, 12, 18};
    SetNow(start);
    christmas.InitActivity();  // the edition opens: its start is stored
    christmas.snowLevelCount = 0;
    // The controller is a singleton, so rows left by an earlier test are dropped before InitData.
    list.rankPlayerDatas.clear();
    list.InitData();
  }
  ~ChristmasRankList() override {
    for (auto* table : {&RankListData::Instance()}) {
      table->Clear();
      table->LoadData();
    }
    RankData::Instance().Clear();
    RankData::Instance().LoadData();
  }

  /// A won level's snow, as the win screen adds it.
  void Win(int snow) {
    christmas.SetSnowTotalCount(christmas.SnowTotalCount() + snow);
    christmas.snowLevelCount = snow;
    list.CalculateRankList(true);
  }
  std::vector<int> Values() const {
    std::vector<int> out;
    for (const RankUserData& row : list.rankPlayerDatas) out.push_back(row.value);
    return out;
  }
  std::vector<int> ShownRanks(int& position) const {
    std::vector<int> out;
    // An empty slot becomes -1. ShownRows also sets position, the index of the player's own row.
    for (const auto& row : ChristmasRankListPanel::ShownRows(position)) out.push_back(row ? row->rank : -1);
    return out;
  }

  // These member initialisers run before the constructor body, which already uses start, christmas
  // and list.
  const std::int64_t start = DaySeconds(2019, 12, 18);
  ChristmasActivity& christmas = ChristmasActivity::Instance();
  ChristmasRankListController& list = ChristmasRankListController::Instance();
};

TEST_F(ChristmasRankList, ANewListStartsUnrankedAndAFirstWinTakesOneTableStep) {
  ASSERT_EQ(list.rankPlayerDatas.size(), 12u);
  EXPECT_EQ(list.UserRank(), 10000);
  EXPECT_EQ(list.rankPlayerDatas[0].value, 1200);
  EXPECT_FALSE(list.rankPlayerDatas[0].userData.name.empty()) << "named from the pool";

  Win(40);
  // The row covering 10000 takes 1500 +- 300; every simulated player is still ahead.
  EXPECT_GE(list.UserRank(), 10000 - 1800);
  EXPECT_LE(list.UserRank(), 10000 - 1200);
  const int rank = list.UserRank();
  list.CalculateRankList(false);
  EXPECT_EQ(list.UserRank(), rank) << "the re-placement keeps a rank behind everyone";

  // Saved and read back as it stands.
  const std::vector<int> values = Values();
  list.rankPlayerDatas.clear();
  list.LoadData();
  EXPECT_EQ(Values(), values);
  EXPECT_EQ(list.UserRank(), rank);
}

TEST_F(ChristmasRankList, GrowthCountsTheEditionsHoursAndStopsAtItsEnd) {
  Pass(2 * kHour + 59 * 60);
  list.CalculateRankList(false);
  // Whole hours count: the 59 minutes over add nothing.
  EXPECT_EQ(list.usedHour, 2);
  // Two hours of 3 to 5 each.
  EXPECT_GE(list.rankPlayerDatas[0].value, 1206);
  EXPECT_LE(list.rankPlayerDatas[0].value, 1210);

  SetNow(DaySeconds(2020, 3, 1));
  list.CalculateRankList(false);
  EXPECT_EQ(list.usedHour, 14 * 24) << "no more hours than the edition has";
  const std::vector<int> atEnd = Values();
  Pass(30 * kDay);
  list.CalculateRankList(false);
  EXPECT_EQ(Values(), atEnd);
}

TEST_F(ChristmasRankList, ALeadingPlayerPushesEveryoneByHalfAgainTheGain) {
  // 5000 stays far above the top value of 1200 even after the push, so the player keeps first
  // place. The clock stands still, so no hourly growth mixes into the differences.
  christmas.SetSnowTotalCount(5000);
  list.rankUserData.rank = 1;
  const std::vector<int> before = Values();
  Win(40);
  EXPECT_EQ(list.UserRank(), 1) << "still ahead of all";
  for (std::size_t i = 0; i < before.size(); ++i) {
    // The push lies between the gain and one and a half times the gain, here 40 to 60.
    EXPECT_GE(list.rankPlayerDatas[i].value - before[i], 40) << i;
    EXPECT_LE(list.rankPlayerDatas[i].value - before[i], 60) << i;
  }
}

TEST_F(ChristmasRankList, ThePlayerIsPlacedByScoreAmongTheSimulatedPlayers) {
  struct Case {
    const char* what;
    int rank, total, gain, expected;
  };
  // Values 1200, 1100, ..., 100; rankings 1..10, 12, 15.
  const Case cases[] = {
      {"a top-ten player level with the third", 8, 1000, 10, 3},
      {"behind the tenth: between the tenth (10, 300) and the eleventh (12, 200)", 150, 250, 10, 11},
      {"a tie counts as level", 150, 200, 10, 12},
      {"from the top of the hundred behind everyone", 80, 50, 0, -1},
  };
  // A total of 1000 equals the third value and takes rank 3. 250 lies between 300 at rank 10 and
  // 200 at rank 12 and takes 11, while 200 ties and takes 12. 50 is under the last value of 100,
  // where rank 80 cannot stand; -1 marks that a range is expected.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    list.rankUserData.rank = c.rank;
    christmas.SetSnowTotalCount(c.total);
    christmas.snowLevelCount = c.gain;
    // Called directly rather than through CalculateRankList, so the simulated values stay as the
    // table gives them.
    list.UserRankDown();
    if (c.expected > 0) {
      EXPECT_EQ(list.UserRank(), c.expected);
    } else {
      EXPECT_GE(list.UserRank(), 105);
      EXPECT_LE(list.UserRank(), 149);
    }
  }
  // A formula step that overshoots below 1 behind everyone does not stand.
  list.rankUserData.rank = -40;
  christmas.SetSnowTotalCount(50);
  list.UserRankDown();
  EXPECT_GE(list.UserRank(), 105);
}

TEST_F(ChristmasRankList, TheRowsShowAboveThePlayerAndTheTopFourMakingRoomInTheTopTen) {
  int position = 0;
  list.rankUserData.rank = 3;
  // Rank 3 goes to the player, so the simulated third and fourth are shown as 4 and 5, and the
  // other eight slots stay empty. Position counts from 0, hence 2.
  EXPECT_THAT(ShownRanks(position), ElementsAre(1, 2, 4, 5, -1, -1, -1, -1, -1, -1, -1, -1));
  EXPECT_EQ(position, 2);

  list.rankUserData.rank = 14;
  // Eleven rows rank above 14 and the one at 15 is left out, which puts the player at index 11.
  EXPECT_THAT(ShownRanks(position), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, -1));
  EXPECT_EQ(position, 11);

  // Without a rank (below 1) the player takes no place: every row keeps its own rank, the last
  // one included, and the player comes last.
  for (int rank : {0, -7}) {
    list.rankUserData.rank = rank;
    EXPECT_THAT(ShownRanks(position), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 15)) << rank;
    EXPECT_EQ(position, 12);
  }
}

TEST_F(ChristmasRankList, TheDebugPlacementSitsThePlayerBetweenItsNeighbours) {
  // SetTestRank writes the snow total along with the rank, so that the score fits the place.
  list.SetTestRank(5);
  EXPECT_EQ(list.UserRank(), 5);
  EXPECT_EQ(christmas.SnowTotalCount(), 850) << "halfway between the fourth (900) and the fifth (800)";
  list.SetTestRank(150);
  EXPECT_EQ(list.UserRank(), 150);
  EXPECT_EQ(christmas.SnowTotalCount(), 50) << "50 below the last";
}

TEST_F(ChristmasRankList, ABrokenSavedListIsMadeAnew) {
  // One text is JSON cut off in the middle, the other is well-formed but a bare array; the list
  // has to come back from both.
  prefs.SetString(PrefsKeyDef::CHRISTMAS_RANK_PLAYER_DATAS, "{\"excel\": 5");
  prefs.SetString(PrefsKeyDef::CHRISTMAS_RANK_USER_DATA, "[1]");
  // Emptied first, so the twelve rows checked below must come from InitData.
  list.rankPlayerDatas.clear();
  list.InitData();
  EXPECT_EQ(list.rankPlayerDatas.size(), 12u);
  EXPECT_EQ(list.UserRank(), 10000);
  EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
}

}  // namespace
}  // namespace bubble::test
