// The star-rank league on an injected game clock: its start, the league days with one change per
// return, promotion and relegation by rank, its end; and the simulation: the dense groups'
// growth under their ceilings and the player's exact place, the top group's boost, chase, time
// growth and interpolated ranks, with the worked examples as tables.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tables/TournamentRankData.h"
#include "core/tables/TournamentTopRankData.h"
#include "engine/Random.h"
#include "events/ActivityManager.h"
#include "events/StarRankListController.h"
#include "events/star_rank/StarRankActivity.h"
#include "events/star_rank/StarRankFinalDialog.h"
#include "services/sdk/CompanySDKInterfaces.h"
#include "tests/events/EventClockFixture.h"

namespace bubble::test {
namespace {

// Group 3's ceilings: ranks 1-5 stop at 40 stars, 6-12 at 32, 13-24 at 24.
constexpr const char* kCeilings = R"({"excel":[
  {"id":1,"Group":3,"Ranking":5,"Limit":40},{"id":2,"Group":3,"Ranking":12,"Limit":32},
  {"id":3,"Group":3,"Ranking":24,"Limit":24},{"id":4,"Group":5,"Ranking":24,"Limit":36}]})";

class StarRankFixture : public EventClockFixture {
 protected:
  StarRankFixture() {
    TournamentRankData& ceilings = TournamentRankData::Instance();
    ceilings.Clear();
    ceilings.LoadFromText(kCeilings);
    ceilings.InitGroup();
    TournamentTopRankData::Instance().Clear();
    TournamentTopRankData::Instance().LoadData();
    JavaBridge::SetAnswer(CompanySDKInterfaces::BuySDK::kClass, "getUserType", "1");
    engine::Random::Shared().Seed(3);
  }
  ~StarRankFixture() override {
    TournamentRankData::Instance().Clear();
    TournamentRankData::Instance().LoadData();
    TournamentRankData::Instance().InitGroup();
  }
  /// Simulated rows with these stars, ranked in order.
  static std::vector<StarRankUserData> Rows(const std::vector<int>& stars) {
    std::vector<StarRankUserData> rows;
    for (std::size_t i = 0; i < stars.size(); ++i) rows.push_back({UserData{"p" + std::to_string(i), 1}, int(i) + 1, stars[i], 0});
    return rows;
  }
  static std::vector<int> Ranks(const std::vector<StarRankUserData>& rows) {
    std::vector<int> out;
    for (const StarRankUserData& r : rows) out.push_back(r.rank);
    return out;
  }
  static std::vector<int> Stars(const std::vector<StarRankUserData>& rows) {
    std::vector<int> out;
    for (const StarRankUserData& r : rows) out.push_back(r.starCount);
    return out;
  }
  /// The league event unlocked and started now.
  std::int64_t Start() {
    prefs.SetBool(PrefsKeyDef::STAR_RANK_UNLOCK, true);
    return league.InitActivity();
  }

  StarRankActivity& league = StarRankActivity::Instance();
  StarRankListController& list = StarRankListController::Instance();
};

using StarRankLeague = StarRankFixture;

// The league starts at its first unlocked refresh and runs five league days. Only the refresh
// changes it: a query past a day's end changes nothing; a player away for days gets one change,
// and the next comes at the start of the next day. After the fifth day the league closes for
// good, its final reward still due.
TEST_F(StarRankLeague, FiveLeagueDaysWithOneChangePerReturnThenTheEnd) {
  EXPECT_EQ(league.InitActivity(), StarRankActivity::kLocked) << "locked until the golden egg ends";
  ASSERT_EQ(Start(), 5 * kDay);
  EXPECT_TRUE(league.firstShow);
  EXPECT_TRUE(prefs.GetBool(PrefsKeyDef::STAR_RANK_NEED_REWARD, false));
  EXPECT_EQ(prefs.GetString(PrefsKeyDef::STAR_RANK_START_TIME), std::to_string(Now()));
  EXPECT_NE(prefs.GetString(PrefsKeyDef::STAR_RANK_START_DATE, "0"), "0");
  EXPECT_EQ(list.rankPlayerDatas.size(), 24u);
  EXPECT_EQ(list.userGroup, 5);

  Pass(kDay + 5);
  EXPECT_TRUE(league.HasOpen());
  EXPECT_EQ(league.CheckRemainTime(), 4 * kDay - 5);
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::STAR_RANK_DAY_COUNT, 0), 0) << "queries never change the league";
  EXPECT_FALSE(league.needShowUpdateGroupDialog);
  EXPECT_EQ(league.TodayRemainTime(), kDay - 5);

  list.rankUserData.rank = 3;  // promoted from group 5
  EXPECT_EQ(league.InitActivity(), 4 * kDay - 5);
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::STAR_RANK_DAY_COUNT, 0), 1);
  EXPECT_TRUE(league.needShowUpdateGroupDialog);
  EXPECT_EQ(list.userGroup, 4);
  EXPECT_EQ(league.GetPassedTime(), 5);

  league.needShowUpdateGroupDialog = false;
  list.rankUserData.rank = 2;
  Pass(2 * kDay);  // away on day 2, back on day 3
  league.InitActivity();
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::STAR_RANK_DAY_COUNT, 0), 3);
  EXPECT_EQ(list.userGroup, 3) << "one change for the days away";
  league.InitActivity();
  EXPECT_EQ(list.userGroup, 3);
  Pass(kDay);
  list.rankUserData.rank = 1;
  league.InitActivity();
  EXPECT_EQ(list.userGroup, 2) << "the next change at the start of day 4";

  Pass(kDay);  // five days and five seconds since the start
  EXPECT_EQ(league.InitActivity(), -5);
  EXPECT_EQ(list.userGroup, 2) << "no change for the fifth day";
  EXPECT_FALSE(prefs.GetBool(PrefsKeyDef::STAR_RANK_UNLOCK, true));
  EXPECT_EQ(StarRankFinalDialog::DateGap(prefs.GetString(PrefsKeyDef::STAR_RANK_START_DATE, "0"),
                                         prefs.GetString(PrefsKeyDef::STAR_RANK_END_DATE, "0")),
            "5")
      << "the stored dates read";
  EXPECT_TRUE(prefs.GetBool(PrefsKeyDef::STAR_RANK_NEED_REWARD, false)) << "the final reward is due";
  EXPECT_EQ(league.InitActivity(), StarRankActivity::kLocked);
}

TEST_F(StarRankLeague, AClockBeforeTheStartNeitherClosesNorChangesTheLeagueAndAHiddenCashFeatureLocksIt) {
  ASSERT_EQ(Start(), 5 * kDay);
  const std::int64_t start = Now();
  SetNow(start - kHour);
  EXPECT_EQ(league.InitActivity(), StarRankActivity::kLocked);
  EXPECT_TRUE(prefs.GetBool(PrefsKeyDef::STAR_RANK_UNLOCK, false));
  EXPECT_FALSE(league.HasOpen());
  SetNow(start + kHour);
  EXPECT_EQ(league.InitActivity(), 5 * kDay - kHour);

  JavaBridge::SetAnswer(CompanySDKInterfaces::BuySDK::kClass, "getUserType", "-1");
  EXPECT_TRUE(league.ActivityLocked());
  EXPECT_EQ(league.InitActivity(), StarRankActivity::kLocked);
}

// Promotion at rank 10 or better, relegation at 16 or worse (never from group 5); the group
// reported is the group the player is in after the change.
TEST_F(StarRankLeague, PromotionAndRelegationByRankAtTheDaysEnd) {
  struct Case {
    int group, rank;
    int newGroup, state;
  };
  for (const Case& c : {Case{3, 10, 2, 1}, Case{3, 16, 4, -1}, Case{3, 15, 3, 0}, Case{3, 11, 3, 0}, Case{5, 25, 5, 0},
                        Case{5, 1, 4, 1}, Case{1, 3, 1, 1}, Case{1, 100, 2, -1}, Case{2, 7, 1, 1}}) {
    SCOPED_TRACE(std::to_string(c.group) + " rank " + std::to_string(c.rank));
    JavaBridge::Clear();
    list.userGroup = c.group;
    list.rankUserData = {UserData{}, c.rank, 17, 0};
    list.UpdateGroup();
    EXPECT_EQ(list.userGroup, c.newGroup);
    EXPECT_EQ(list.updateState, c.state);
    EXPECT_EQ(prefs.GetInt(PrefsKeyDef::STAR_RANK_USER_GROUP, 0), c.newGroup);
    EXPECT_EQ(list.rankUserData.starCount, 0) << "fresh standings";
    if (c.newGroup == 1) {
      EXPECT_EQ(list.rankUserData.rank, 100);
      EXPECT_EQ(list.rankPlayerDatas.size(), TournamentTopRankData::Instance().dataMap.size());
    } else {
      EXPECT_EQ(list.rankUserData.rank, 25);
      EXPECT_EQ(list.rankPlayerDatas.size(), 24u);
    }
    bool reported = false;
    for (const JavaBridge::Call& call : JavaBridge::Calls())
      if (call.method == "upload103Statistics" && call.args[1] == "bubble_tournament_league") {
        reported = true;
        EXPECT_EQ(call.args[4], std::to_string(c.newGroup)) << "the group reported";
        EXPECT_EQ(call.args[2], c.state == 1 ? "1" : c.state == -1 ? "2" : "3");
      }
    EXPECT_TRUE(reported);
  }
}

TEST_F(StarRankLeague, StoredStandingsReadBackAndBadValuesReadAsDefaultsOrInRange) {
  list.InitData();
  ASSERT_EQ(list.rankPlayerDatas.size(), 24u) << "a first start makes a group of 24";
  list.UserAddStar(2);
  const std::vector<StarRankUserData> rows = list.rankPlayerDatas;
  const StarRankUserData player = list.rankUserData;
  ActivityManager::OnAppStart();
  list.InitData();
  EXPECT_EQ(list.rankPlayerDatas, rows);
  EXPECT_EQ(list.rankUserData, player);

  for (const auto& [stored, read] : std::vector<std::pair<int, int>>{{9, 5}, {0, 1}, {-3, 1}, {2, 2}}) {
    prefs.SetInt(PrefsKeyDef::STAR_RANK_USER_GROUP, stored);
    list.LoadData();
    EXPECT_EQ(list.userGroup, read) << stored;
  }
  prefs.SetString(PrefsKeyDef::STAR_RANK_PLAYER_DATAS, "broken");
  prefs.SetString(PrefsKeyDef::STAR_RANK_USER_DATA, "{}");
  prefs.SetInt(PrefsKeyDef::STAR_RANK_USER_GROUP, 4);
  list.InitData();
  EXPECT_EQ(list.rankPlayerDatas.size(), 24u) << "rebuilt";
  EXPECT_EQ(list.rankUserData.rank, 25);
}

using StarRankSimulation = StarRankFixture;

// A new group: 24 rows of 0 to 3 stars ranked by stars, the player 25th with none; a first win
// grows every row under its ceiling by 2 or 3, so the player is still last.
TEST_F(StarRankSimulation, ANewGroupRanksTheRowsByStarsAndGrowsThemWithThePlayersWins) {
  list.userGroup = 3;
  list.RefreshPlayerData();
  ASSERT_EQ(list.rankPlayerDatas.size(), 24u);
  EXPECT_THAT(Ranks(list.rankPlayerDatas), ::testing::ElementsAreArray(Ranks(Rows(std::vector<int>(24, 0)))));
  std::vector<int> before = Stars(list.rankPlayerDatas);
  EXPECT_TRUE(std::is_sorted(before.rbegin(), before.rend()));
  EXPECT_THAT(before, ::testing::Each(::testing::AllOf(::testing::Ge(0), ::testing::Le(3))));
  EXPECT_EQ(list.rankUserData.rank, 25);
  EXPECT_EQ(list.rankUserData.starCount, 0);

  std::sort(before.begin(), before.end());
  list.UserAddStar(1);
  std::vector<int> after = Stars(list.rankPlayerDatas);
  std::sort(after.begin(), after.end());
  for (std::size_t i = 0; i < after.size(); ++i) EXPECT_THAT(after[i] - before[i], ::testing::AllOf(::testing::Ge(2), ::testing::Le(3)));
  EXPECT_EQ(list.rankUserData.rank, 25);
  EXPECT_EQ(list.rankUserData.starCount, 1);
}

// The player's exact place among the 24: rows with as many stars stand above the player.
TEST_F(StarRankSimulation, ThePlayersPlaceInADenseGroup) {
  struct Case {
    std::vector<int> rows;
    int playerStars;
    int rank;
    std::vector<int> shown;
  };
  const std::vector<int> fourteenDown{14, 13, 12, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 3, 3, 2, 2, 2, 1, 1, 1, 0, 0, 0};
  std::vector<int> shownFourteen(24);
  for (int i = 0; i < 24; ++i) shownFourteen[static_cast<std::size_t>(i)] = i < 4 ? i + 1 : i + 2;
  std::vector<int> plain(24);
  for (int i = 0; i < 24; ++i) plain[static_cast<std::size_t>(i)] = i + 1;
  for (const Case& c : {Case{fourteenDown, 12, 5, shownFourteen}, Case{std::vector<int>(24, 5), 5, 25, plain},
                        Case{std::vector<int>(24, 5), 6, 1, Ranks(Rows(std::vector<int>(24, 0)))}}) {
    list.userGroup = 3;
    list.rankPlayerDatas = Rows(c.rows);
    list.rankUserData = {UserData{}, 25, c.playerStars, 0};
    list.CreateRankingDatas();
    EXPECT_EQ(list.rankUserData.rank, c.rank) << c.playerStars;
    if (c.rank == 1) {
      std::vector<int> shifted(24);
      for (int i = 0; i < 24; ++i) shifted[static_cast<std::size_t>(i)] = i + 2;
      EXPECT_EQ(Ranks(list.rankingDatas), shifted);
    } else {
      EXPECT_EQ(Ranks(list.rankingDatas), c.shown);
    }
  }
}

// A row stops growing at its ceiling, tested before the gain, so it may end up to 2 above it.
TEST_F(StarRankSimulation, ARowAtItsCeilingDoesNotGrowAndOneBelowMayPassIt) {
  list.userGroup = 3;
  std::vector<int> stars(24, 0);
  stars[0] = 40;  // rank 1: ceiling 40
  stars[1] = 39;  // rank 2: below it
  list.rankPlayerDatas = Rows(stars);
  list.rankUserData = {UserData{}, 25, 0, 0};
  list.UserAddStar(1);
  const std::vector<int> top{list.rankPlayerDatas[0].starCount, list.rankPlayerDatas[1].starCount};
  EXPECT_THAT(top, ::testing::UnorderedElementsAre(40, ::testing::AnyOf(41, 42)));
}

// Group 1: the shown rank between the two rows around the player, with and without a gain.
TEST_F(StarRankSimulation, TheTopGroupsInterpolatedRanks) {
  struct Row {
    int rank, stars;
  };
  struct Case {
    const char* what;
    std::vector<Row> rows;
    int before, stars, addStar;
    int rank;
  };
  const std::vector<Row> sparse{{1, 90}, {2, 80}, {3, 70}, {4, 60}, {5, 55}, {6, 50}, {7, 45}, {8, 40}, {9, 38},
                                {10, 36}, {15, 34}, {20, 30}, {30, 10}, {50, 5}, {70, 3}, {99, 1}};
  for (const Case& c : {
           Case{"start of the day", sparse, 100, 0, 0, 100},
           Case{"a gain that passes no row", sparse, 100, 1, 1, 100},
           Case{"between 20 (30) and 30 (10) at 20 stars", sparse, 100, 20, 0, 25},
           Case{"won 5 and still below rank 20", sparse, 25, 25, 5, 23},
           Case{"level with the row above", sparse, 25, 30, 0, 21},
           Case{"above the fourth row", sparse, 100, 61, 0, 4},
       }) {
    SCOPED_TRACE(c.what);
    list.userGroup = 1;
    list.rankPlayerDatas.clear();
    for (const Row& r : c.rows) list.rankPlayerDatas.push_back({UserData{}, r.rank, r.stars, 0});
    list.rankUserData = {UserData{}, c.before, c.stars, 0};
    list.rankChanged = false;
    list.CreateTopRankingDatas(c.addStar);
    EXPECT_EQ(list.rankUserData.rank, c.rank);
    EXPECT_EQ(list.rankChanged, c.rank != c.before);
    if (c.rank == 4) {
      EXPECT_THAT(Ranks(list.rankingDatas),
                  ::testing::ElementsAre(1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 15, 20, 30, 50, 70, 99))
          << "the rows from the fourth down to the tenth shift by one";
    }
  }
}

// The first five gains in group 1 lift every row by trunc(Rate x gain); the sixth does not. A
// player close to third place is chased by the top three, each by the gain times a multiplier
// that never falls from third place to first.
TEST_F(StarRankSimulation, TheTopGroupsBoostAndChase) {
  list.userGroup = 1;
  list.RefreshTopPlayerData();
  const auto& table = TournamentTopRankData::Instance();
  ASSERT_GE(table.dataMap.size(), 3u);
  for (int gain = 1; gain <= 6; ++gain) {
    const std::vector<int> before = Stars(list.rankPlayerDatas);
    list.UserAddStar(1);
    const std::vector<int> after = Stars(list.rankPlayerDatas);
    for (std::size_t p = 0; p < after.size(); ++p) {
      const int boost = gain <= 5 ? static_cast<int>(table.Get(static_cast<int>(p) + 1).Rate) : 0;
      EXPECT_EQ(after[p] - before[p], boost) << "gain " << gain << " row " << p + 1;
    }
  }
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::STAR_RANK_TOP_UPDATE_COUNT, 0), 5);

  // Now the player comes within 4 stars of the third row.
  list.rankUserData.starCount = list.rankPlayerDatas[2].starCount - 4 - 3;
  const std::vector<int> before = Stars(list.rankPlayerDatas);
  list.UserAddStar(3);
  const std::vector<int> after = Stars(list.rankPlayerDatas);
  std::vector<int> multipliers;
  for (std::size_t p = 0; p < 3; ++p) {
    ASSERT_EQ((after[p] - before[p]) % 3, 0);
    multipliers.push_back((after[p] - before[p]) / 3);
    EXPECT_LE(multipliers.back(), static_cast<int>(table.Get(static_cast<int>(p) + 1).Rate));
  }
  EXPECT_GE(multipliers[0], multipliers[1]);
  EXPECT_GE(multipliers[1], multipliers[2]);
  EXPECT_GE(multipliers[2], 1);
  EXPECT_EQ(after[3], before[3]) << "the fourth row is not in the chase";
}

TEST_F(StarRankSimulation, AnEmptyChaseRangeKeepsTheMultiplierAndMissingTopRowsDoNotGrow) {
  TournamentTopRankData& table = TournamentTopRankData::Instance();
  table.Clear();
  table.LoadFromText(R"({"excel":[{"id":1,"Ranking":1,"Base_Value":20,"Rate":0.5,"CD":2,"Lower":1,"Upper":1,"BaseTime":0},
    {"id":2,"Ranking":2,"Base_Value":10,"Rate":0.5,"CD":2,"Lower":1,"Upper":1,"BaseTime":0},
    {"id":3,"Ranking":3,"Base_Value":5,"Rate":0.5,"CD":2,"Lower":1,"Upper":1,"BaseTime":0}]})");
  list.userGroup = 1;
  list.RefreshTopPlayerData();
  prefs.SetInt(PrefsKeyDef::STAR_RANK_TOP_UPDATE_COUNT, 5);
  list.rankUserData.starCount = 2;
  list.UserAddStar(2);  // 4 stars, one below the third row: the chase with Rate 0.5
  EXPECT_EQ(Stars(list.rankPlayerDatas), (std::vector<int>{22, 12, 7}));

  list.rankPlayerDatas.push_back({UserData{}, 120, 0, 0});  // a fourth row the table lacks
  league.todayRemainTime = kDay - 60 * 60;
  list.UserRankDown(false);
  EXPECT_EQ(list.rankPlayerDatas.size(), 4u);
  EXPECT_EQ(Stars(list.rankPlayerDatas), (std::vector<int>{28, 18, 13, 0})) << "six steps each, none for the fourth";
}

// Group 1 grows by the time of the league day, in steps of 10 minutes from BaseTime up to CD
// hours, caught up in one go when a league screen opens.
TEST_F(StarRankSimulation, TheTopGroupGrowsInTenMinuteStepsFromBaseTimeUpToItsHours) {
  TournamentTopRankData& table = TournamentTopRankData::Instance();
  table.Clear();
  table.LoadFromText(R"({"excel":[{"id":1,"Ranking":1,"Base_Value":50,"Rate":1,"CD":2,"Lower":1,"Upper":1,"BaseTime":30}]})");
  list.userGroup = 1;
  list.RefreshTopPlayerData();
  struct Step {
    int minutes;
    int usedTimer, stars;
  };
  for (const Step& s : {Step{39, 30, 50}, Step{40, 40, 51}, Step{75, 70, 54}, Step{120, 120, 59}, Step{600, 120, 59}}) {
    league.todayRemainTime = kDay - s.minutes * 60;
    list.UserRankDown(false);
    EXPECT_EQ(list.rankPlayerDatas[0].usedTimer, s.usedTimer) << s.minutes;
    EXPECT_EQ(list.rankPlayerDatas[0].starCount, s.stars) << s.minutes;
  }
  list.userGroup = 3;
  list.UserRankDown(true);
  EXPECT_EQ(list.rankPlayerDatas[0].starCount, 59) << "only group 1 grows by time";
}

}  // namespace
}  // namespace bubble::test
