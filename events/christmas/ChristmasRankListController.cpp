/*
 * Keeps a simulated leaderboard whose players gain score by the hour and from the player's own
 * wins. An update runs in a fixed order: the player's step for a gain, growth and sorting of the
 * simulated players, placement of the player by score, then the save. Most steps compare the snow
 * total with rankPlayerDatas, which has to be sorted best first, and use only as many places as
 * both the table and the list have. Hours already turned into growth are kept in usedHour, which
 * belongs with the saved scores.
 */
#include "events/christmas/ChristmasRankListController.h"

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "core/prefs/JsonSerialization.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/RankData.h"
#include "core/tables/RankListData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "events/RankListController.h"
#include "events/christmas/ChristmasActivity.h"

namespace bubble {
namespace {

constexpr std::int64_t kSecondsPerHour = 3600;
// A table step that overshoots a wide row's lower end lands this far above it instead, give or
// take the spread (so Rank_Lower - 57 to Rank_Lower - 42).
constexpr int kOvershootLanding = 50;
constexpr int kOvershootSpread = 8;
// Rows whose lower end is at or below this get no special landing; an overshoot there stands as
// the step left it.
constexpr int kOvershootRowAbove = 1000;
// A player ranked at most this high who falls behind every simulated player drops to a rank in
// [kFallenLowest, kFallenHighest].
constexpr int kFallenFrom = 100;
constexpr int kFallenLowest = 105;
constexpr int kFallenHighest = 149;
// The debug placement: from this rank on, this far below the lowest simulated player.
constexpr int kTestRankBetween = 100;
constexpr int kTestRankBelowLast = 50;

/// A uniform integer from `lowest` to `highest`, both included.
int RandomInt(int lowest, int highest) { return engine::Random::Shared().Range(lowest, highest + 1); }

}  // namespace

ChristmasRankListController& ChristmasRankListController::Instance() {
  static ChristmasRankListController instance;
  return instance;
}

std::vector<const RankListData*> ChristmasRankListController::RankListDatas() {
  std::vector<const RankListData*> rows;
  for (const auto& [id, row] : RankListData::Instance().dataMap) rows.push_back(&row);
  return rows;
}

int ChristmasRankListController::RankingAt(std::size_t position) {
  const std::vector<const RankListData*> rows = RankListDatas();
  if (position < rows.size()) return rows[position]->Ranking;
  // Past the table the ranks go on by one: with 30 rows ending in Ranking 200, position 30 gives
  // 201 and position 31 gives 202. With an empty table position 0 gives 1.
  return rows.empty() ? static_cast<int>(position) + 1 : rows.back()->Ranking + static_cast<int>(position - rows.size()) + 1;
}

int ChristmasRankListController::Total() const { return ChristmasActivity::Instance().SnowTotalCount(); }
int ChristmasRankListController::Gain() const { return ChristmasActivity::Instance().snowLevelCount; }

void ChristmasRankListController::InitData() {
  LoadData();
  // The name pool is loaded only when no saved players were read, so a saved field keeps its names
  // and scores.
  if (rankPlayerDatas.empty()) RefreshPlayerData(RankListController::LoadNamePool());
  const std::size_t rows = RankListDatas().size();
  if (rankPlayerDatas.size() != rows)
    engine::Log::Error("The Christmas leaderboard has ", rankPlayerDatas.size(), " simulated players but ",
                       "Data_RankList ", rows, " rows; only the first ", std::min(rows, rankPlayerDatas.size()),
                       " take part");
  SaveData();
  MarkLoaded();
}

void ChristmasRankListController::LoadData() {
  Prefs& prefs = Prefs::Instance();
  try {
    rankPlayerDatas =
        JsonSerialization<RankUserData>::FromJson(prefs.GetString(PrefsKeyDef::CHRISTMAS_RANK_PLAYER_DATAS, "{}")).ToList();
  } catch (const std::exception& e) {
    engine::Log::Error("The saved Christmas leaderboard does not read and is made anew: ", e.what());
    rankPlayerDatas.clear();
  }
  // The unranked start is set before parsing, so an empty object or a failed read leaves it in
  // place; the saved row replaces it only after it has been converted whole.
  rankUserData = RankUserData{};
  rankUserData.rank = kUnrankedStart;
  try {
    const nlohmann::json row = nlohmann::json::parse(prefs.GetString(PrefsKeyDef::CHRISTMAS_RANK_USER_DATA, "{}"));
    if (row.is_object() && !row.empty()) rankUserData = row.get<RankUserData>();
  } catch (const std::exception& e) {
    engine::Log::Error("The saved Christmas rank does not read; the player starts unranked: ", e.what());
  }
  usedHour = prefs.GetInt(PrefsKeyDef::CHRISTMAS_USED_HOUR, 0);
}

void ChristmasRankListController::SaveData() const {
  Prefs& prefs = Prefs::Instance();
  const std::string players = JsonSerialization<RankUserData>(rankPlayerDatas).ToJson();
  const std::string user = nlohmann::json(rankUserData).dump();
  engine::Log::Info("christmas player datas json: \n", players);
  engine::Log::Info("christmas user data json: ", user);
  // Scores and usedHour have to be saved together. Newer scores with an older usedHour would grow
  // by the same hours a second time after the next load.
  prefs.SetString(PrefsKeyDef::CHRISTMAS_RANK_PLAYER_DATAS, players);
  prefs.SetString(PrefsKeyDef::CHRISTMAS_RANK_USER_DATA, user);
  prefs.SetInt(PrefsKeyDef::CHRISTMAS_USED_HOUR, usedHour);
}

void ChristmasRankListController::RefreshPlayerData(std::vector<UserData> pool) {
  const std::vector<const RankListData*> rows = RankListDatas();
  if (pool.size() < rows.size())
    engine::Log::Error("The name pool holds ", pool.size(), " names for ", rows.size(),
                       " simulated Christmas players; the rest are numbered");
  rankPlayerDatas.clear();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    RankUserData player;
    if (!pool.empty()) {
      // The upper bound is excluded, so the draw is a valid index. Erasing the drawn entry keeps a
      // name from being given out twice.
      const int drawn = engine::Random::Shared().Range(0, static_cast<int>(pool.size()));
      player.userData = pool[static_cast<std::size_t>(drawn)];
      pool.erase(pool.begin() + drawn);
    } else {
      player.userData.name = "Player" + std::to_string(i + 1);
      player.userData.icon = static_cast<int>(i) + 1;
    }
    player.value = rows[i]->Base_Value;
    rankPlayerDatas.push_back(player);
  }
  rankUserData.rank = kUnrankedStart;
  rankUserData.value = 0;
  // With no hours used, the next growth pass gives the new players all hours since the event
  // began, so a field made late catches up at once.
  usedHour = 0;
}

// The user step runs first, against the scores from before this growth. UserRankDown runs last
// because it needs the grown and sorted list; as soon as one simulated player is level with or
// behind the player, its placement replaces the stepped rank. The step's result therefore lasts
// only while the whole field is ahead.
void ChristmasRankListController::CalculateRankList(bool updateUserRank) {
  if (updateUserRank) CalculateUserRank(true);
  CalculatePlayerRank(updateUserRank);
  UserRankDown();
  SaveData();
}

int ChristmasRankListController::GetPassedTime() const {
  const ChristmasActivity& christmas = ChristmasActivity::Instance();
  const std::int64_t length = christmas.GetDuration();
  // After the end the time left keeps falling below 0; the edition's hours stop at its length.
  const std::int64_t elapsed = std::clamp<std::int64_t>(length - christmas.CheckRemainTime(), 0, length);
  // Only whole hours count, measured from the start: 9000 seconds are 2 hours, and with usedHour 1
  // the result is 1. The remaining 1800 seconds are not lost, since the next call measures from
  // the start again.
  return static_cast<int>(elapsed / kSecondsPerHour) - usedHour;
}

void ChristmasRankListController::CalculatePlayerRank(bool upperPlayer) {
  const int hours = GetPassedTime();
  usedHour += hours;
  const std::vector<const RankListData*> rows = RankListDatas();
  const std::size_t count = std::min(rows.size(), rankPlayerDatas.size());
  if (count == 0) return;
  const int total = Total();
  const int gain = Gain();
  const int rank = UserRank();
  // The last place's score before this growth; the catch-up test below uses it for all players, so
  // the order of the loop does not matter.
  const int lowest = rankPlayerDatas[count - 1].value;
  for (std::size_t i = 0; i < count; ++i) {
    const RankListData& row = *rows[i];
    int value = rankPlayerDatas[i].value;
    // Each hour draws its own amount, with Upper excluded: Lower 3 and Upper 6 add 3 to 5. When
    // Upper is not above Lower, the hour adds exactly Lower.
    for (int h = 0; h < hours; ++h) value += row.Upper > row.Lower ? RandomInt(row.Lower, row.Upper - 1) : row.Lower;
    if (upperPlayer) {
      // The gap is also below the limit when the player has already passed the last place. With
      // the last place at 500, a total of 350 and a rank of 900, the gap is 150, so a gain of 10
      // with Rate 2 adds 20. The cast drops any fraction of Rate before multiplying.
      if (rank > kTableStepAbove && lowest - total < kCatchUpGap) {
        value += gain * static_cast<int>(row.Rate);
      } else if (rank == 1) {
        // The factor is drawn separately for each simulated player, so a gain of 10 adds roughly
        // 10 to 15 and may reorder them.
        value += static_cast<int>(engine::Random::Shared().Range(kLeaderPushMin, kLeaderPushMax) * static_cast<float>(gain));
      }
    }
    rankPlayerDatas[i].value = value;
  }
  // The searches from the top and the next pass's growth by place both rely on this order. Equal
  // scores keep their earlier order.
  std::stable_sort(rankPlayerDatas.begin(), rankPlayerDatas.end(),
                   [](const RankUserData& a, const RankUserData& b) { return a.value > b.value; });
}

void ChristmasRankListController::CalculateUserRank(bool gain) {
  if (!gain) {
    UserRankDown();
    return;
  }
  int& rank = rankUserData.rank;
  // Rank 0 counts as unranked: this gain only puts the player at the start rank, and later gains
  // move it from there.
  if (rank == 0) {
    rank = kUnrankedStart;
  } else if (rank > kTableStepAbove) {
    UserRankBasedOnRankData();
  } else if (rank <= kTopTen) {
    UserRankBasedOnTotalCount();
  } else {
    UserRankBasedOnFormula();
  }
}

void ChristmasRankListController::UserRankBasedOnRankData() {
  int& rank = rankUserData.rank;
  for (const auto& [id, row] : RankData::Instance().dataMap) {
    // The first row whose upper end reaches the rank is used. From rank 5000 with Value 300 and
    // Range 50 the step is 250 to 349, giving 4651 to 4750. If that row's Rank_Lower is 4700 and
    // the result falls below it, the rank lands on 4643 to 4658 instead. Without a matching row
    // the rank stays.
    if (row.Rank_Upper < rank) continue;
    const int step = row.Value + (row.Range > 0 ? RandomInt(-row.Range, row.Range - 1) : 0);
    rank -= step;
    if (rank < row.Rank_Lower && row.Rank_Lower > kOvershootRowAbove)
      rank = row.Rank_Lower - kOvershootLanding - RandomInt(-kOvershootSpread, kOvershootSpread - 1);
    return;
  }
}

std::size_t ChristmasRankListController::FirstPlaceNotAhead() const {
  const int total = Total();
  const std::size_t count = std::min(RankListDatas().size(), rankPlayerDatas.size());
  // An equal score is not ahead, so the player wins ties. The first match is the right place only
  // because the list is sorted.
  for (std::size_t k = 0; k < count; ++k)
    if (rankPlayerDatas[k].value <= total) return k;
  return count;
}

void ChristmasRankListController::UserRankBasedOnTotalCount() {
  const std::size_t count = std::min(RankListDatas().size(), rankPlayerDatas.size());
  const std::size_t k = FirstPlaceNotAhead();
  // With scores 90, 70 and 50 and a total of 70, k is 1 and the rank becomes 2. When the whole
  // field is ahead, the rank is left alone.
  if (k < count) rankUserData.rank = static_cast<int>(k) + 1;
}

void ChristmasRankListController::UserRankBasedOnFormula() {
  const int total = Total();
  const std::size_t count = std::min(RankListDatas().size(), rankPlayerDatas.size());
  // Walking up from the last place finds the nearest player who is ahead; skipping those level or
  // behind also keeps the divisor above 0.
  for (std::size_t k = count; k-- > 0;) {
    const int ahead = rankPlayerDatas[k].value - total;
    if (ahead <= 0) continue;
    int& rank = rankUserData.rank;
    // Moves the player toward that rank by the share of the gap the gain covers. From rank 60
    // toward rank 40, a gain of 30 with 50 still missing moves 20 * 30 / 50 = 12, to 48. A gain
    // larger than the gap carries the rank past the target.
    rank -= ((rank - RankingAt(k)) * Gain()) / ahead;
    return;
  }
}

void ChristmasRankListController::UserRankDown() {
  const int total = Total();
  const std::size_t count = std::min(RankListDatas().size(), rankPlayerDatas.size());
  const std::size_t k = FirstPlaceNotAhead();
  int& rank = rankUserData.rank;
  if (k == count) {
    // Every simulated player is ahead. A rank below 1 (an overshooting formula step) is no rank
    // behind them all either.
    if (rank < 0 || (rank >= 1 && rank <= kFallenFrom)) rank = RandomInt(kFallenLowest, kFallenHighest);
    return;
  }
  // In the first ten places the position itself is the rank, whatever the table's Ranking says.
  if (k < static_cast<std::size_t>(kTopTen)) {
    rank = static_cast<int>(k) + 1;
    return;
  }
  const int below = RankingAt(k), above = RankingAt(k - 1);
  const int scoreBelow = rankPlayerDatas[k].value, scoreAbove = rankPlayerDatas[k - 1].value;
  // Interpolates between the two neighbours. Here k is at least 10, so k - 1 exists, and
  // scoreAbove > total >= scoreBelow keeps the divisor positive. With rank 50 at 100 points, rank
  // 30 at 200 and a total of 150, the result is 50 - 20 * 50 / 100 = 40.
  rank = below - ((below - above) * (total - scoreBelow)) / (scoreAbove - scoreBelow);
}

void ChristmasRankListController::SetTestRank(int rank) {
  const std::size_t count = std::min(RankListDatas().size(), rankPlayerDatas.size());
  if (count == 0) return;
  ChristmasActivity& christmas = ChristmasActivity::Instance();
  if (rank >= kTestRankBetween) {
    rankUserData.rank = rank;
    christmas.SetSnowTotalCount(rankPlayerDatas[count - 1].value - kTestRankBelowLast);
    return;
  }
  for (std::size_t j = 2; j <= count; ++j) {
    // Looks for the neighbours whose table ranks enclose the wanted one, the lower neighbour's own
    // rank included, and sets the total halfway: scores 100 and 200 give 150. A rank at or above
    // the first row's place matches no pair and changes nothing.
    if (RankingAt(j - 2) < rank && rank <= RankingAt(j - 1)) {
      rankUserData.rank = rank;
      const int lower = rankPlayerDatas[j - 1].value, upper = rankPlayerDatas[j - 2].value;
      christmas.SetSnowTotalCount(lower + (upper - lower) / 2);
    }
  }
}

}  // namespace bubble
