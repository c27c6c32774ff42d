// The simulated item-collect leaderboard: growth by elapsed hours and catch-up, the player's
// steps (table, formula, top ten), the re-placement by score, the display map, the name pool,
// saving and loading, and the reward by rank.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/RankData.h"
#include "core/tables/RankListData.h"
#include "core/tables/RankRewardData.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "events/RankListController.h"
#include "events/RankListPanel.h"
#include "tests/events/EventClockFixture.h"

namespace bubble::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Four days are 96 hours, the count an ended event must reach. Tests set the time gone by as
// kDuration minus an amount.
constexpr std::int64_t kDuration = 4 * kDay;

// Twelve simulated players: places 1 to 10, then 12 and 100; base scores 1000, 900, ... 100, 60,
// 20; each gains 5 to 9 per hour and catches up by 0.45 of the level's catch.
constexpr const char* kRankList = R"({"excel":[
{"id":1,"Ranking":1,"Base_Value":1000,"Rate":0.45,"Lower":5,"Upper":10},
{"id":2,"Ranking":2,"Base_Value":900,"Rate":0.45,"Lower":5,"Upper":10},
{"id":3,"Ranking":3,"Base_Value":800,"Rate":0.45,"Lower":5,"Upper":10},
{"id":4,"Ranking":4,"Base_Value":700,"Rate":0.45,"Lower":5,"Upper":10},
{"id":5,"Ranking":5,"Base_Value":600,"Rate":0.45,"Lower":5,"Upper":10},
{"id":6,"Ranking":6,"Base_Value":500,"Rate":0.45,"Lower":5,"Upper":10},
{"id":7,"Ranking":7,"Base_Value":400,"Rate":0.45,"Lower":5,"Upper":10},
{"id":8,"Ranking":8,"Base_Value":300,"Rate":0.45,"Lower":5,"Upper":10},
{"id":9,"Ranking":9,"Base_Value":200,"Rate":0.45,"Lower":5,"Upper":10},
{"id":10,"Ranking":10,"Base_Value":100,"Rate":0.45,"Lower":5,"Upper":10},
{"id":11,"Ranking":12,"Base_Value":60,"Rate":0.45,"Lower":5,"Upper":10},
{"id":12,"Ranking":100,"Base_Value":20,"Rate":0.45,"Lower":5,"Upper":10}]})";

// The rows join without gaps from rank 201 to 10000. Ranks of 200 or better have no row, so their
// steps come from the formula or the top-ten placement instead.
constexpr const char* kRankSteps = R"({"excel":[
{"id":1,"Rank_Lower":201,"Rank_Upper":500,"Value":30,"Range":10},
{"id":2,"Rank_Lower":501,"Rank_Upper":1000,"Value":80,"Range":20},
{"id":3,"Rank_Lower":1001,"Rank_Upper":2000,"Value":200,"Range":50},
{"id":4,"Rank_Lower":2001,"Rank_Upper":5000,"Value":600,"Range":100},
{"id":5,"Rank_Lower":5001,"Rank_Upper":10000,"Value":1500,"Range":300}]})";

// Rank is the last place a row pays: row 1 pays place 1, row 2 places 2 and 3, row 3 places 4 to
// 10, row 4 places 11 to 50. Place 51 gets nothing.
constexpr const char* kRewards = R"({"excel":[
{"id":1,"Rank":1,"Coins":500,"Bomb":3,"Beam":3},
{"id":2,"Rank":3,"Coins":300,"Bomb":2,"Beam":2},
{"id":3,"Rank":10,"Coins":200,"Bomb":1,"Beam":1},
{"id":4,"Rank":50,"Coins":100,"Bomb":0,"Beam":0}]})";

template <class T>
void LoadTable(const char* text) {
  // The table is one shared instance, so rows left by an earlier test have to go before the new
  // text is read.
  T::Instance().Clear();
  T::Instance().LoadFromText(text);
}

// Names differ by their index, which the distinct-names test relies on. The second field cycles
// from 1 to 12, so index 11 gets 12 and index 12 gets 1 again. Size 0 gives an empty pool.
std::vector<UserData> Pool(int size) {
  std::vector<UserData> pool;
  for (int i = 0; i < size; ++i) pool.push_back({"Name" + std::to_string(i), i % 12 + 1});
  return pool;
}

// Runs the shared controller on values the test owns: its sources are replaced by lambdas over
// total, gain and remain, so a test sets the situation by assigning these members and then calls
// one controller step.
class RankList : public EventClockFixture {
 protected:
  // The tables are loaded before the list is made, because the players' starting scores come from
  // their rows.
  RankList() {
    LoadTable<RankListData>(kRankList);
    LoadTable<RankData>(kRankSteps);
    LoadTable<RankRewardData>(kRewards);
    // Copied before the overrides below, so that the destructor can put the original sources back.
    saved = list.sources;
    list.sources.total = [this] { return total; };
    list.sources.setTotal = [this](int t) { total = t; };
    list.sources.levelGain = [this] { return gain; };
    list.sources.remainTime = [this] { return remain; };
    list.sources.duration = [] { return kDuration; };
    // A fixed seed makes the hourly gains and the drawn names the same on every run.
    engine::Random::Shared().Seed(41);
    list.LoadRankList();
    // Twenty names are enough for twelve players; fewer than twelve would be refused.
    list.InitNewRankList(Pool(20));
  }
  ~RankList() override {
    // The lambdas hold this fixture's address, so they must leave the shared controller before the
    // fixture is gone.
    list.sources = saved;
    engine::Random::Shared().Seed(5489u);
    RankListData::Instance().Clear();
    RankData::Instance().Clear();
    RankRewardData::Instance().Clear();
  }

  /// Rebuilds the score order with the scores as they stand (no hours pass).
  void Order() { list.OrderRankList(); }

  // The controller outlives each test, which is why the constructor rebuilds the list every time.
  RankListController& list = RankListController::Instance();
  RankListController::Sources saved;
  // The player's collected total. The controller can also write it through setTotal, which the
  // debug placement test reads back.
  int total = 0;
  int gain = 0;
  // Starts at the full duration, meaning no hour has passed and no simulated player has grown.
  std::int64_t remain = kDuration;
};

// Catch-up is switched off in every call here, so score changes come from elapsed hours alone.
TEST_F(RankList, SimulatedPlayersGainPerElapsedHourOnceAndAnEndedEventCountsAllHours) {
  // Only whole hours count: the extra 1800 seconds must not make it eleven.
  remain = kDuration - 10 * kHour - 1800;  // ten and a half hours in
  list.CalculatePlayerRank(false);
  EXPECT_EQ(list.usedHour, 10);
  for (std::size_t i = 0; i < list.rankPlayerScore.size(); ++i) {
    // Scores are indexed from 0 while table ids start at 1, hence the shift by one.
    const int base = RankListData::Instance().dataMap.at(static_cast<int>(i) + 1).Base_Value;
    SCOPED_TRACE(i);
    // Ten hours at the smallest gain of 5 make 50; the upper bound is ten at 9, since Upper itself
    // is not drawn.
    EXPECT_GE(list.rankPlayerScore[i] - base, 50);
    EXPECT_LE(list.rankPlayerScore[i] - base, 90);
  }
  const std::vector<int> after = list.rankPlayerScore;
  list.CalculatePlayerRank(false);
  EXPECT_EQ(list.rankPlayerScore, after) << "the same hours are not grown twice";

  // The used hours follow the clock back to 5, but points already gained are kept.
  remain = kDuration - 5 * kHour;  // the clock went back five and a half hours
  list.CalculatePlayerRank(false);
  EXPECT_EQ(list.usedHour, 5);
  EXPECT_EQ(list.rankPlayerScore, after);

  remain = ActivityBase::kTurnOver;
  list.CalculatePlayerRank(false);
  EXPECT_EQ(list.usedHour, 96);
  const std::vector<int> ended = list.rankPlayerScore;
  list.CalculatePlayerRank(false);
  EXPECT_EQ(list.rankPlayerScore, ended) << "nothing grows after the end";
  // One for each CalculatePlayerRank call above, including those that added nothing.
  EXPECT_EQ(list.usedCount, 5);
  // Read from the back the scores rise, so from the front they fall; equal neighbours are allowed.
  EXPECT_TRUE(std::is_sorted(list.rankPlayerOrderScore.rbegin(), list.rankPlayerOrderScore.rend()));
}

TEST_F(RankList, CatchUpAddsRateTimesTheCatchOnlyForAFarPlayerCloseToTheLast) {
  Order();
  struct Case {
    const char* name;
    bool upperPlayer;
    int userRank;
    int total;
    int added;  // trunc(0.45 * 30) = 13
  };
  // Each later case breaks one condition of the first. With a total of -180 the last player's 20
  // points are exactly 200 ahead, which already counts as too far; with 0 the gap is only 20.
  const Case cases[] = {{"catch-up", true, 300, 0, 13},
                        {"not asked", false, 300, 0, 0},
                        {"ranked 200 or better", true, 200, 0, 0},
                        {"the last is 200 or more ahead", true, 300, -180, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new list restores the base scores and sets the rank to 0, so the case's rank has to be
    // assigned after it.
    list.InitNewRankList(Pool(20));
    Order();
    list.userRank = c.userRank;
    total = c.total;
    gain = 30;
    // With no time elapsed, the whole difference from the base score is catch-up.
    remain = kDuration;
    list.CalculatePlayerRank(c.upperPlayer);
    // The first and last players stand for the whole list: 1000 becomes 1013 and 20 becomes 33.
    EXPECT_EQ(list.rankPlayerScore.front(), 1000 + c.added);
    EXPECT_EQ(list.rankPlayerScore.back(), 20 + c.added);
  }
}

TEST_F(RankList, TheUserStepFollowsTheWorkedExamples) {
  struct Case {
    const char* name;
    int userRank;
    int total;
    int gain;
    std::deque<int> draws;  // the spreads drawn, in order
    int expected;
  };
  // A table step subtracts the row's Value and the drawn spread: 300 - 30 - 9 = 261, and a
  // negative draw shortens the step, 10000 - 1500 + 300 = 8800. The plain formula case moves (150
  // - 100) * 2 / 10 = 10 places, from 150 to 140.
  const Case cases[] = {
      // Unranked, first catch: 10000, then one step of the row covering 10000 (1500 +- 300).
      {"first catch", 0, 5, 5, {0}, 8500},
      {"first catch, widest spread", 0, 5, 5, {-300}, 8800},
      {"table step", 300, 5, 5, {9}, 261},
      // 1100 - 200 falls below the row's lower end 1001: 1001 - 50 - d instead.
      {"overshooting a wide row", 1100, 5, 5, {0, 7}, 944},
      // The lowest simulated player still ahead (place 100, score 20) is 10 ahead after a catch
      // of 30: c = (150 - 100) * 30 / 10 = 150, which would leave rank 0 (unranked): kept at 1.
      {"formula past the top", 150, 10, 30, {}, 1},
      {"formula", 150, 10, 2, {}, 140},
      // Inside the top ten the player takes the place of the first simulated player not ahead.
      {"top ten", 5, 750, 10, {}, 4},
      {"top ten, all ahead", 5, 10, 10, {}, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    list.InitNewRankList(Pool(20));
    Order();
    list.userRank = c.userRank;
    total = c.total;
    gain = c.gain;
    // Scripted last, just before the step, so that the set-up above cannot use up these draws.
    engine::Random::Shared().ScriptInts(c.draws);
    list.CalculateUserRank();
    EXPECT_EQ(list.userRank, c.expected);
  }
}

TEST_F(RankList, TheReplacementPlacesThePlayerByScore) {
  struct Case {
    const char* name;
    int userRank;
    int total;
    int lowest, highest;  // the rank lands in [lowest, highest]
  };
  // With 700 or 750 points three players (1000, 900, 800) are ahead, giving place 4. When all are
  // ahead, a rank of 100 or better is drawn anew from a range, while 150 and unranked stay as they
  // are.
  const Case cases[] = {
      {"equal to a simulated score: that player is not ahead", 40, 700, 4, 4},
      {"between places 3 and 4", 40, 750, 4, 4},
      // Between place 12 (score 60) and place 100 (score 20): 100 - (40 - 20) * 88 / 40 = 56.
      {"between two far places: interpolated", 300, 40, 56, 56},
      {"everyone ahead of a top-100 player", 80, 10, 105, 149},
      {"everyone ahead of the one past the top", 1, 10, 105, 149},
      {"everyone ahead, ranked far below", 150, 10, 150, 150},
      {"everyone ahead, unranked", 0, 10, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Order();
    list.userRank = c.userRank;
    total = c.total;
    list.UserRankDown();
    // Two bounds are checked because some results are random; where both are equal the rank is
    // exact.
    EXPECT_GE(list.userRank, c.lowest);
    EXPECT_LE(list.userRank, c.highest);
  }
}

TEST_F(RankList, AFormulaOvershootIsRestoredByTheFollowingReplacement) {
  Order();
  list.userRank = 150;
  total = 10;
  gain = 30;
  // The first call applies only the step by formula. The second re-places by score, and 10 points
  // lie below the last player's 20, so the rank falls behind everyone.
  list.CalculateRankList(true, false);
  EXPECT_EQ(list.userRank, 1) << "never 0, which reads as unranked";
  list.CalculateRankList(false, true);
  EXPECT_GE(list.userRank, 105);
  EXPECT_LE(list.userRank, 149);
  EXPECT_EQ(prefs.GetInt(PrefsKeyDef::ITEM_COLLECT_RANK_USER_SCORE), list.userRank) << "every update is saved";
}

TEST_F(RankList, ThePlayerInTheTopTenPushesTheRestDownOnePlaceAndTheListShowsTheTopEight) {
  Order();
  list.userRank = 3;
  list.CreateRankList();
  std::vector<int> keys;
  for (const auto& [key, index] : list.rankList) keys.push_back(key);
  // Places 3 to 10 move to 4 to 11, leaving key 3 free for the player; 12 and 100 keep their
  // places.
  EXPECT_THAT(keys, ElementsAre(1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 100));
  EXPECT_EQ(list.rankList.at(4), 2) << "the simulated player of place 3 now shows 4";

  std::vector<RankListPanel::Entry> entries;
  for (const auto& [key, index] : list.rankList) entries.push_back({key, {1, list.rankPlayerName[index], key, 0}});
  int position = -1;
  // Position is an output: the number of listed players above the player's own row.
  const auto rows = RankListPanel::ShownRows(entries, list.userRank, position);
  EXPECT_EQ(position, 2) << "the player's row follows places 1 and 2";
  std::vector<int> shown;
  for (const auto& row : rows)
    if (row) shown.push_back(row->rank);
  // Seven simulated rows and the player's own make the eight shown.
  EXPECT_THAT(shown, ElementsAre(1, 2, 4, 5, 6, 7, 8));

  list.userRank = 0;
  list.CreateRankList();
  EXPECT_EQ(list.rankList.begin()->first, 1) << "unranked, nobody moves";
  // The entries are still those built for rank 3; only the rank passed in changes.
  RankListPanel::ShownRows(entries, 0, position);
  EXPECT_EQ(position, static_cast<int>(entries.size())) << "unranked: everyone is above the player";
}

TEST_F(RankList, EqualScoresKeepIndexOrderSoEveryoneShowsOnce) {
  // With all scores equal, a lookup by score alone could return one player repeatedly; the set of
  // indices below would then be smaller than the list.
  std::fill(list.rankPlayerScore.begin(), list.rankPlayerScore.end(), 50);
  Order();
  list.CreateRankList();
  std::set<int> players;
  for (const auto& [key, index] : list.rankList) players.insert(index);
  EXPECT_EQ(players.size(), list.rankPlayerScore.size());
  EXPECT_EQ(list.rankList.at(1), 0);
  EXPECT_EQ(list.rankList.at(100), 11);
}

TEST_F(RankList, ANewListDrawsDistinctNamesAndASmallPoolIsRefused) {
  // Twelve names for twelve players is the smallest pool accepted, so every name must be used
  // exactly once.
  list.InitNewRankList(Pool(12));
  std::set<std::string> names;
  for (const auto& [index, name] : list.rankPlayerName) names.insert(name);
  EXPECT_EQ(names.size(), 12u);
  EXPECT_EQ(list.userRank, 0);
  EXPECT_EQ(list.rankPlayerScore.front(), 1000);

  list.InitNewRankList(Pool(11));
  EXPECT_THAT(log.Texts(engine::LogLevel::Error), Contains(HasSubstr("it is refused")));
  // After a refusal the players are still named, by number from 1, while the map's keys start at
  // 0.
  EXPECT_EQ(list.rankPlayerName.at(0), "Player1");
  EXPECT_EQ(list.rankPlayerName.at(11), "Player12");
  list.InitNewRankList({});
  EXPECT_EQ(list.rankPlayerName.size(), 12u) << "an empty pool is never drawn from";
}

TEST_F(RankList, TheListIsSavedAndReadBackAndABrokenKeyIsDropped) {
  Order();
  remain = kDuration - 3 * kHour;
  total = 750;
  list.userRank = 40;
  // This update also saves, so the copies taken next are what the store should return.
  list.CalculateRankList(false, false);
  const std::vector<int> scores = list.rankPlayerScore;
  const std::map<int, std::string> names = list.rankPlayerName;
  const int rank = list.userRank;

  // Emptied in memory, so matching values afterwards can only come from the store.
  list.rankPlayerScore.clear();
  list.rankPlayerName.clear();
  list.userRank = 0;
  list.LoadRankList();
  EXPECT_EQ(list.rankPlayerScore, scores);
  EXPECT_EQ(list.rankPlayerName, names);
  EXPECT_EQ(list.userRank, rank);
  EXPECT_EQ(list.usedHour, 3);
  EXPECT_EQ(list.rankList.size(), scores.size()) << "the display map is rebuilt at load";

  prefs.SetString(PrefsKeyDef::ITEM_COLLECT_RANK_LIST, "{\"excel\":[1,\"x\"]}");
  // Despite its name this key holds the player's rank, here set beyond the allowed range.
  prefs.SetInt(PrefsKeyDef::ITEM_COLLECT_RANK_USER_SCORE, 99999);
  list.LoadRankList();
  EXPECT_THAT(log.Texts(engine::LogLevel::Error), Contains(HasSubstr("does not read")));
  EXPECT_TRUE(list.rankPlayerScore.empty());
  EXPECT_EQ(list.userRank, RankListController::kUnrankedStart) << "a stored rank stays in range";
}

TEST_F(RankList, TheRewardIsTheFirstRowCoveringTheRank) {
  // Pairs of rank and expected row id, where 0 means no reward. Rank 2 has no row of its own and
  // takes the one ending at 3.
  const std::pair<int, int> cases[] = {{0, 0}, {-3, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 3}, {50, 4}, {51, 0}};
  for (const auto& [rank, row] : cases) {
    SCOPED_TRACE(rank);
    const RankRewardData* reward = RankListController::RewardForRank(rank);
    EXPECT_EQ(reward ? reward->id : 0, row);
  }
}

// The analytics label of a reward row names the rank band its id stands for, so the shipped
// table's rows must pay exactly those bands, in order and without gaps.
TEST(RankRewardTable, TheShippedRowsPayTheBandsTheirLabelsName) {
  engine::Resources::Shared().SetRoot(engine::Resources::DefaultRoot("", nullptr));
  // The table is shared, so its contents are kept here and put back at the end.
  const RankRewardData saved = RankRewardData::Instance();
  RankRewardData::Instance().Clear();
  RankRewardData::Instance().LoadData();
  // Starting from 0 forces the first band to begin at place 1.
  int previous = 0, labelled = 0;
  for (const auto& [id, row] : RankRewardData::Instance().dataMap) {
    SCOPED_TRACE(id);
    const std::string label = RankListController::RewardLabel(id);
    if (label == std::to_string(id)) continue;  // a row beyond the named bands
    // "第N名" or "第A-B名": the band from its first number to its last.
    std::vector<int> numbers;
    for (std::size_t i = 0; i < label.size();) {
      // The label holds multi-byte characters; a negative char passed to isdigit would be
      // undefined, hence the cast.
      if (!std::isdigit(static_cast<unsigned char>(label[i]))) {
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end < label.size() && std::isdigit(static_cast<unsigned char>(label[end]))) ++end;
      // A label with the band 4-10 yields 4 and 10; a single place yields one number, which is
      // then both front and back.
      numbers.push_back(std::stoi(label.substr(i, end - i)));
      i = end;
    }
    ASSERT_FALSE(numbers.empty()) << label;
    // Each band must start right after the previous row's last place, which rules out gaps and
    // overlaps.
    EXPECT_EQ(numbers.front(), previous + 1) << label;
    EXPECT_EQ(numbers.back(), row.Rank) << label;
    previous = row.Rank;
    ++labelled;
  }
  EXPECT_EQ(labelled, 9) << "every named band has its row";
  RankRewardData::Instance() = saved;
}

TEST_F(RankList, TheDebugPlacementSitsThePlayerBetweenItsNeighbours) {
  Order();
  list.SetTestRank(4);
  EXPECT_EQ(list.userRank, 4);
  // Midway between 800 at place 3 and 700 at place 4, written back through setTotal.
  EXPECT_EQ(total, 750);
  list.SetTestRank(150);
  EXPECT_EQ(list.userRank, 150);
  // Beyond the last simulated place the total may be negative: -30 equals the last score, 20, less
  // the 50 places from 100 to 150.
  EXPECT_EQ(total, -30);
}

}  // namespace
}  // namespace bubble::test
