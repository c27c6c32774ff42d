/*
 * Simulates a leaderboard: table-driven players gain random points for the hours passed, and the
 * real player gets a rank among them. LoadRankList comes first, as it fills the rank slots from
 * the table and restores the saved state. After that CalculateRankList drives a pass: simulated
 * scores and their order, or the player's own step, then the display list, then the save. Scores,
 * names and icons are indexed by table position, while the order lists and the rank slots go by
 * place.
 */
#include "events/RankListController.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numeric>

#include "core/prefs/JsonSerialization.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/RankData.h"
#include "core/tables/RankListData.h"
#include "core/tables/RankRewardData.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "events/item_collect/ItemCollectActivity.h"

namespace bubble {
namespace {

constexpr const char* kNamePool = "Excel2Json/name_AI_game";
constexpr const char* kFallbackName = "Player";
constexpr std::int64_t kSecondsPerHour = 3600;
// A table step that overshoots a wide row's lower end lands this far above it instead, give or
// take the spread below (so Rank_Lower - 57 to Rank_Lower - 42).
constexpr int kOvershootLanding = 50;
// Range leaves out its upper end, so a landing is 50 - 8 = 42 to 50 + 7 = 57.
constexpr int kOvershootSpread = 8;
constexpr int kOvershootRowAbove = 1000;
// A player at most this high who falls behind every simulated player drops to a rank in
// [kFallenLowest, kFallenHighest].
constexpr int kFallenFrom = 100;
constexpr int kFallenLowest = 105;
constexpr int kFallenHighest = 149;
// The debug placement: below this rank the player sits between two simulated players; from it,
// this far below the last one.
constexpr int kTestRankBetween = 100;
constexpr int kTestRankBelowLast = 50;

int RandomInt(int lowest, int highest) { return engine::Random::Shared().Range(lowest, highest + 1); }

// A row's position here, not its id, is the simulated player's index in the score, name and icon
// lists, so reordering the table hands saved scores to other rows.
std::vector<const RankListData*> Rows() {
  std::vector<const RankListData*> rows;
  for (const auto& [id, row] : RankListData::Instance().dataMap) rows.push_back(&row);
  return rows;
}

// Text that fails to parse gives an empty list instead of an exception, so one damaged value does
// not stop the rest of the load.
template <class List>
List ReadSaved(const std::string& key, const char* what) {
  const std::string text = Prefs::Instance().GetString(key, "{}");
  try {
    return List::FromJson(text);
  } catch (const std::exception& e) {
    engine::Log::Error("The saved ", what, " (", key, ") does not read and is dropped: ", e.what());
    return List();
  }
}

}  // namespace

// Each source looks the event up when it is called, so making the controller does not make the
// event.
RankListController::RankListController() {
  sources.total = [] { return ItemCollectActivity::Instance().TotalCollectCount(); };
  sources.setTotal = [](int total) { ItemCollectActivity::Instance().SetTotalCollectCount(total); };
  sources.levelGain = [] { return ItemCollectActivity::Instance().levelCollectCount; };
  sources.remainTime = [] { return ItemCollectActivity::Instance().CheckRemainTime(); };
  sources.duration = [] { return ItemCollectActivity::Instance().GetDuration(); };
}

RankListController& RankListController::Instance() {
  static RankListController instance;
  return instance;
}

// The rank slots must be filled before CreateRankList, which pairs them with the order place by
// place.
void RankListController::LoadRankList() {
  rankPlayerScore = ReadSaved<JsonSerialization<int>>(PrefsKeyDef::ITEM_COLLECT_RANK_LIST, "leaderboard").ToList();
  rankPlayerName = {};
  for (const auto& [index, name] :
       ReadSaved<JsonSerialization<int, std::string>>(PrefsKeyDef::ITEM_COLLECT_RANK_PLAYERDATA, "names").ToDictionary())
    rankPlayerName[index] = name;
  rankPlayerIcon = {};
  for (const auto& [index, icon] :
       ReadSaved<JsonSerialization<int, int>>(PrefsKeyDef::ITEM_COLLECT_RANK_PLAYERICON, "portraits").ToDictionary())
    rankPlayerIcon[index] = icon;
  Prefs& prefs = Prefs::Instance();
  usedHour = prefs.GetInt(PrefsKeyDef::ITEM_COLLECT_RANK_USED_HOUR, 0);
  usedCount = prefs.GetInt(PrefsKeyDef::ITEM_COLLECT_RANK_USED_COUNT, 0);
  userRank = prefs.GetInt(PrefsKeyDef::ITEM_COLLECT_RANK_USER_SCORE, 0);
  ClampUserRank();

  playerRank.clear();
  int previous = 0;
  for (const RankListData* row : Rows()) {
    if (row->Ranking <= previous || row->Ranking == kTopTen + 1)
      engine::Log::Error("Data_RankList row ", row->id, " has Ranking ", row->Ranking,
                         ": rankings must rise and skip ", kTopTen + 1, "; display ranks may collide");
    previous = row->Ranking;
    playerRank.push_back(row->Ranking);
  }
  // A saved list from a table of another length is a list of another field: start afresh.
  if (!rankPlayerScore.empty() && rankPlayerScore.size() != playerRank.size()) {
    engine::Log::Error("The saved leaderboard has ", rankPlayerScore.size(), " players but Data_RankList ",
                       playerRank.size(), "; it is replaced by base scores");
    // Only the scores go back to the table; saved names and icons stay. An empty saved list skips
    // this and stays empty.
    rankPlayerScore.clear();
    for (const RankListData* row : Rows()) rankPlayerScore.push_back(row->Base_Value);
  }
  // The pool is read here only to log a shortage; names are drawn in InitNewRankList.
  const std::size_t pool = LoadNamePool().size();
  if (pool < playerRank.size())
    engine::Log::Error(kNamePool, " holds ", pool, " names for ", playerRank.size(),
                       " simulated players; it is refused and the players are numbered");
  // The order is rebuilt here so that a restart does not change the next pass's catch-up.
  OrderRankList();
  CreateRankList();
  MarkLoaded();
}

std::vector<UserData> RankListController::LoadNamePool() {
  try {
    return JsonSerialization<UserData>::FromJson(engine::Resources::Shared().LoadTextUncached(kNamePool)).ToList();
  } catch (const std::exception& e) {
    engine::Log::Error("The name pool ", kNamePool, " does not read: ", e.what());
    return {};
  }
}

void RankListController::InitNewRankList() { InitNewRankList(LoadNamePool()); }

// Starts a fresh field at base scores with the player unranked, and saves it. The pool is taken by
// value because drawing consumes it.
void RankListController::InitNewRankList(std::vector<UserData> pool) {
  rankPlayerScore.clear();
  rankPlayerName.clear();
  rankPlayerIcon.clear();
  const std::vector<const RankListData*> rows = Rows();
  const bool poolUsable = pool.size() >= rows.size();
  if (!poolUsable)
    engine::Log::Error(kNamePool, " holds ", pool.size(), " names for ", rows.size(),
                       " simulated players; it is refused and the players are numbered");
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rankPlayerScore.push_back(rows[i]->Base_Value);
    const int index = static_cast<int>(i);
    if (poolUsable) {
      const int drawn = engine::Random::Shared().Range(0, static_cast<int>(pool.size()));
      rankPlayerName[index] = pool[static_cast<std::size_t>(drawn)].name;
      rankPlayerIcon[index] = pool[static_cast<std::size_t>(drawn)].icon;
      // Erasing the drawn entry means it is not given twice. The pool starts at least as long as
      // the rows, so it cannot run out before the last draw.
      pool.erase(pool.begin() + drawn);
    } else {
      rankPlayerName[index] = kFallbackName + std::to_string(index + 1);
      rankPlayerIcon[index] = 1;
    }
  }
  userRank = 0;
  // With no hours used, the next pass plays out all the time since the turn began.
  usedHour = 0;
  usedCount = 0;
  SaveRankListData(rankPlayerScore);
}

// With needUserScore the simulated scores stand still and only the player's rank moves, and
// upperPlayer has no effect. Without it the simulated players advance first, because UserRankDown
// measures the player against their new order.
void RankListController::CalculateRankList(bool needUserScore, bool upperPlayer) {
  if (!needUserScore) CalculatePlayerRank(upperPlayer);
  if (needUserScore) CalculateUserRank();
  else UserRankDown();
  CreateRankList();
  SaveRankListData(rankPlayerScore);
}

// The scores come from the argument, the rest from the members. The order lists are not saved,
// since they follow from the scores.
void RankListController::SaveRankListData(const std::vector<int>& rankScore) {
  Prefs& prefs = Prefs::Instance();
  prefs.SetString(PrefsKeyDef::ITEM_COLLECT_RANK_LIST, JsonSerialization<int>(rankScore).ToJson());
  prefs.SetString(PrefsKeyDef::ITEM_COLLECT_RANK_PLAYERDATA, JsonSerialization<int, std::string>(rankPlayerName).ToJson());
  prefs.SetString(PrefsKeyDef::ITEM_COLLECT_RANK_PLAYERICON, JsonSerialization<int, int>(rankPlayerIcon).ToJson());
  prefs.SetInt(PrefsKeyDef::ITEM_COLLECT_RANK_USED_HOUR, usedHour);
  prefs.SetInt(PrefsKeyDef::ITEM_COLLECT_RANK_USED_COUNT, usedCount);
  prefs.SetInt(PrefsKeyDef::ITEM_COLLECT_RANK_USER_SCORE, userRank);
}

// Whole hours of the turn not yet played out. With 345600 seconds in the turn, 338400 left and
// usedHour 1, it gives 7200 / 3600 - 1 = 1.
int RankListController::GetPassedTime() const {
  const std::int64_t duration = sources.duration ? sources.duration() : 0;
  const std::int64_t remain = sources.remainTime ? sources.remainTime() : 0;
  // An ended event (-1, -2) reads as fully elapsed.
  return static_cast<int>((duration - remain) / kSecondsPerHour) - usedHour;
}

void RankListController::CalculatePlayerRank(bool upperPlayer) {
  const int hours = GetPassedTime();
  // Adding the hours here keeps a second call within the same hour from paying them again. If
  // hours is negative, the score loop below adds nothing and usedHour falls back to the elapsed
  // total.
  usedHour += hours;
  const std::vector<const RankListData*> rows = Rows();
  const int total = Total();
  const int gain = sources.levelGain ? sources.levelGain() : 0;
  // The order scores still date from the previous ordering here, so catch-up is decided before
  // this pass moves anyone. It needs a low-ranked player and a last simulated player less than
  // kTableStepAbove points ahead.
  const bool catchUp = upperPlayer && userRank > kTableStepAbove && !rankPlayerOrderScore.empty() &&
                       rankPlayerOrderScore.back() - total < kTableStepAbove;
  for (std::size_t i = 0; i < rankPlayerScore.size() && i < rows.size(); ++i) {
    const RankListData& row = *rows[i];
    int score = rankPlayerScore[i];
    for (int h = 0; h < hours; ++h) score += engine::Random::Shared().Range(row.Lower, row.Upper);
    // The share is cut toward zero: a Rate of 0.5 and a gain of 5 add 2 points.
    if (catchUp) score += static_cast<int>(std::trunc(row.Rate * static_cast<float>(gain)));
    rankPlayerScore[i] = score;
  }
  ++usedCount;
  OrderRankList();
}

// Picks the climbing rule by the current rank: table steps for low ranks, the formula in the
// middle, the real score order in the top ten. Zero must be tested first, or an unranked player
// would pass as one of the top ten.
void RankListController::CalculateUserRank() {
  if (userRank == 0) {
    userRank = kUnrankedStart;
    UserRankBasedOnRankData();
  } else if (userRank > kTableStepAbove) {
    UserRankBasedOnRankData();
  } else if (userRank <= kTopTen) {
    UserRankBasedOnTotalCount();
  } else {
    UserRankBasedOnFormula();
  }
  ClampUserRank();
}

void RankListController::UserRankBasedOnRankData() {
  const RankData* step = nullptr;
  for (const auto& [id, row] : RankData::Instance().dataMap) {
    // Takes the first row whose Rank_Upper reaches the rank, so the rows must come in rising order
    // of Rank_Upper.
    if (row.Rank_Upper >= userRank) {
      step = &row;
      break;
    }
  }
  if (!step) return;
  const int gained = step->Value + engine::Random::Shared().Range(-step->Range, step->Range);
  userRank -= gained;
  // Keeps a large step from leaping far into the next rows. With Rank_Lower 2000 and a landing of
  // 50, the player ends at 1950 however far the step went.
  if (userRank < step->Rank_Lower && step->Rank_Lower > kOvershootRowAbove) {
    const int landing = kOvershootLanding + engine::Random::Shared().Range(-kOvershootSpread, kOvershootSpread);
    userRank = step->Rank_Lower - landing;
    engine::Log::Info("upper ", landing);
  } else {
    engine::Log::Info("upper ", gained);
  }
}

// Climbs toward the nearest simulated player ahead, in proportion to this level's gain over the
// score gap. At rank 40, with that player at rank 20 and 10 points ahead, a gain of 5 climbs 20 *
// 5 / 10 = 10, to rank 30.
void RankListController::UserRankBasedOnFormula() {
  const int total = Total();
  const int gain = sources.levelGain ? sources.levelGain() : 0;
  // Walks up from the lowest score, so the first one above the total is the closest.
  for (std::size_t k = rankPlayerOrderScore.size(); k-- > 0;) {
    const int ahead = rankPlayerOrderScore[k] - total;
    if (ahead <= 0 || k >= playerRank.size()) continue;
    const std::int64_t climbed = static_cast<std::int64_t>(userRank - playerRank[k]) * gain / ahead;
    // The formula may climb past the top; 0 and below are no ranks (0 reads as unranked).
    userRank = static_cast<int>(std::clamp<std::int64_t>(userRank - climbed, 1, kUnrankedStart));
    engine::Log::Info("upperRank ", climbed);
    return;
  }
}

// Takes the slot of the best simulated player not ahead; when all are ahead the rank stays.
void RankListController::UserRankBasedOnTotalCount() {
  if (const std::optional<std::size_t> k = FirstPlaceNotAhead()) userRank = playerRank[*k];
}

// Places the player again after the simulated ones have moved. It works from scores rather than
// from the old rank, so it can also raise the rank or give one to an unranked player.
void RankListController::UserRankDown() {
  const std::optional<std::size_t> place = FirstPlaceNotAhead();
  if (!place) {
    if (userRank != 0 && userRank <= kFallenFrom) userRank = RandomInt(kFallenLowest, kFallenHighest);
    return;
  }
  const std::size_t k = *place;
  if (k < kTopTen) {
    userRank = playerRank[k];
    return;
  }
  const std::int64_t a = rankPlayerOrderScore[k - 1];  // just ahead: a > T
  const std::int64_t b = rankPlayerOrderScore[k];      // b <= T
  const std::int64_t total = Total();
  // Interpolates between the two neighbours' ranks. With a = 200 at rank 20, b = 100 at rank 30
  // and a total of 150, it gives 30 - 50 * 10 / 100 = 25. Since a > total >= b, the divisor is
  // never zero.
  userRank = static_cast<int>(playerRank[k] - (total - b) * (playerRank[k] - playerRank[k - 1]) / (a - b));
  ClampUserRank();
  engine::Log::Info("upperRank ", userRank);
}

// Builds two parallel lists by place, highest score first: scores 30, 50, 40 give indices 1, 2, 0
// and order scores 50, 40, 30.
void RankListController::OrderRankList() {
  rankPlayerOrderIndex.resize(rankPlayerScore.size());
  std::iota(rankPlayerOrderIndex.begin(), rankPlayerOrderIndex.end(), 0);
  // Equal scores keep index order, so each simulated player has one place.
  std::stable_sort(rankPlayerOrderIndex.begin(), rankPlayerOrderIndex.end(), [this](int x, int y) {
    return rankPlayerScore[static_cast<std::size_t>(x)] > rankPlayerScore[static_cast<std::size_t>(y)];
  });
  rankPlayerOrderScore.clear();
  for (int index : rankPlayerOrderIndex) rankPlayerOrderScore.push_back(rankPlayerScore[static_cast<std::size_t>(index)]);
}

// Maps each display rank to a simulated player's index, leaving the player's own rank free within
// the top ten.
void RankListController::CreateRankList() {
  rankList.clear();
  const std::size_t places = std::min(rankPlayerOrderIndex.size(), playerRank.size());
  for (std::size_t i = 0; i < places; ++i) {
    int key = playerRank[i];
    // With the player at rank 3, the simulated players at 3 to 10 move to 4 to 11. That is why the
    // table must leave 11 unused.
    if (userRank != 0 && userRank <= key && key <= kTopTen) ++key;
    // Only a broken table (rankings not rising, or holding 11) repeats a key; no one may vanish.
    while (rankList.count(key)) ++key;
    rankList[key] = rankPlayerOrderIndex[i];
  }
}

// Sets the rank together with a total that fits it, so that later score comparisons agree. It
// neither rebuilds the display list nor saves.
void RankListController::SetTestRank(int rank) {
  const std::size_t n = std::min(rankPlayerOrderScore.size(), playerRank.size());
  if (n == 0) return;
  if (rank < kTestRankBetween) {
    for (std::size_t j = 1; j + 1 < n; ++j) {
      if (playerRank[j - 1] < rank && rank <= playerRank[j]) {
        userRank = rank;
        if (sources.setTotal)
          sources.setTotal(rankPlayerOrderScore[j] + (rankPlayerOrderScore[j - 1] - rankPlayerOrderScore[j]) / 2);
      }
    }
    return;
  }
  // The total ends 50 points under the last simulated score, so every simulated player is ahead.
  userRank = rank;
  if (sources.setTotal) sources.setTotal(rankPlayerOrderScore[n - 1] - kTestRankBelowLast);
}

// Rows 1 to 5 are single ranks and rows 6 to 9 are bands, such as ranks 11 to 30 for row 7. The
// bands are written out here, so they must be kept in step with the reward table.
std::string RankListController::RewardLabel(int rowId) {
  if (rowId >= 1 && rowId <= 5) return "第" + std::to_string(rowId) + "名";
  switch (rowId) {
    case 6: return "第6-10名";
    case 7: return "第11-30名";
    case 8: return "第31-50名";
    case 9: return "第51-100名";
    default: return std::to_string(rowId);
  }
}

// A row's Rank is the last rank it covers: with rows ending at 5 and 10, rank 7 gets the second.
// This needs rows in rising Rank order. Unranked players and ranks past the last row get null.
const RankRewardData* RankListController::RewardForRank(int rank) {
  if (rank <= 0) return nullptr;
  for (const auto& [id, row] : RankRewardData::Instance().dataMap)
    if (row.Rank >= rank) return &row;
  return nullptr;
}

void RankListController::ClampUserRank() {
  // 0 means unranked; a step may overshoot the top (a formula step) or the bottom (a table
  // step whose spread exceeds its value), and neither is a rank.
  if (userRank != 0) userRank = std::clamp(userRank, 1, kUnrankedStart);
}

// The scores fall from place to place, so the first match is the best place. An equal score counts
// as not ahead, so the player wins ties. The shorter length keeps the result valid in both lists.
std::optional<std::size_t> RankListController::FirstPlaceNotAhead() const {
  const int total = Total();
  const std::size_t n = std::min(rankPlayerOrderScore.size(), playerRank.size());
  for (std::size_t k = 0; k < n; ++k)
    if (rankPlayerOrderScore[k] <= total) return k;
  return std::nullopt;
}

}  // namespace bubble
