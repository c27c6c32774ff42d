/*
 * Keeps a list of simulated players whose scores grow with the hours of the edition, and fits the
 * player's score between them. InitData must run first: it sets tableUsable, which decides whether
 * rows are made and whether SaveData writes. After that, UserRankDown and UserNewScore both end in
 * UpdateTopPlayerData, which orders the simulated rows, builds the shown copies around the player
 * and saves. Ranks are shifted on the shown copies only, so the stored rows keep the table's
 * ranks.
 */
#include "events/BossRankListController.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "core/prefs/JsonSerialization.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/BossRankData.h"
#include "engine/JsonRecord.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "events/boss/BossChallengeActivity.h"

namespace bubble {
namespace {

constexpr const char* kNamePool = "Excel2Json/name_AI_game";
constexpr const char* kEmptyRecord = "{}";
constexpr int kSecondsPerHour = 3600;
constexpr int kBelowAllSpan = 9900;  // ranks 101..10000 below the lowest simulated score
constexpr int kJustBelowAll = 101;

// The stored form of the simulated rows.
struct StoredRows {
  std::vector<StarRankUserData> excel;
  static constexpr auto JsonFields() { return std::tuple{engine::JsonField{"excel", &StoredRows::excel}}; }
};

std::vector<UserData> LoadNamePool() {
  try {
    return JsonSerialization<UserData>::FromJson(engine::Resources::Shared().LoadText(kNamePool)).ToList();
  } catch (const std::exception& e) {
    engine::Log::Error("Boss ranking: the name pool \"", kNamePool, "\" cannot be read (", e.what(),
                       "); the simulated players have no names");
    return {};
  }
}

const BossRankData* TableRow(std::size_t position) {
  return BossRankData::Instance().dataMap.find(static_cast<std::int32_t>(position + 1));
}

}  // namespace

BossRankListController& BossRankListController::Instance() {
  static BossRankListController instance;
  return instance;
}

bool BossRankListController::CheckTable() {
  const auto& rows = BossRankData::Instance().dataMap;
  std::string fault;
  if (rows.size() < static_cast<std::size_t>(kShownRows)) {
    fault = "it has " + std::to_string(rows.size()) + " rows, fewer than " + std::to_string(kShownRows);
  } else {
    for (std::size_t i = 0; i < rows.size() && fault.empty(); ++i) {
      // With M rows, finding each of 1..M proves that the ids have no gap. A step below one hour
      // is refused because UserRankDown divides by CD.
      const BossRankData* row = TableRow(i);
      if (!row) fault = "its ids are not 1.." + std::to_string(rows.size());
      else if (row->CD < 1) fault = "row " + std::to_string(i + 1) + " grows every " + std::to_string(row->CD) + " hours";
    }
    if (fault.empty() && TableRow(0)->Ranking > kTopTen)
      fault = "its first row is ranked " + std::to_string(TableRow(0)->Ranking) + ", below the top ten";
    if (fault.empty() && TableRow(rows.size() - 1)->Base_Value <= 0)
      fault = "its last row starts at " + std::to_string(TableRow(rows.size() - 1)->Base_Value) + " points";
  }
  if (!fault.empty())
    engine::Log::Error("Boss ranking: \"", BossRankData::kFileName, "\" is refused: ", fault,
                       "; the list has no simulated players");
  return fault.empty();
}

void BossRankListController::InitData() {
  tableUsable = CheckTable();
  LoadData();
  if (!tableUsable) {
    // The stored list stays as it is for a table that works again; this run shows no one.
    rankPlayerDatas.clear();
    rankingDatas.clear();
    rankUserData.rank = kNoRank;
    MarkLoaded();
    return;
  }
  // With no stored rows, as after RefreshData, the player's row is reset too, so an old score is
  // not carried into the new list.
  if (rankPlayerDatas.empty()) {
    CreateExcelPlayerData();
    RefreshTopUserData();
  }
  SaveData();
  MarkLoaded();
}

void BossRankListController::RefreshData() {
  Prefs& prefs = Prefs::Instance();
  prefs.SetString(PrefsKeyDef::BOSS_RANK_PLAYER_DATAS, kEmptyRecord);
  prefs.SetString(PrefsKeyDef::BOSS_RANK_USER_DATA, kEmptyRecord);
  // InitData does not rebuild the shown list, so the old edition's rows would otherwise stay in it
  // until the next growth pass or score.
  rankingDatas.clear();
  InitData();
}

void BossRankListController::LoadData() {
  const Prefs& prefs = Prefs::Instance();
  StoredRows stored;
  engine::JsonRecord::FromText(prefs.GetString(PrefsKeyDef::BOSS_RANK_PLAYER_DATAS, kEmptyRecord), stored,
                               PrefsKeyDef::BOSS_RANK_PLAYER_DATAS);
  rankPlayerDatas = std::move(stored.excel);
  rankUserData = StarRankUserData{};
  engine::JsonRecord::FromText(prefs.GetString(PrefsKeyDef::BOSS_RANK_USER_DATA, kEmptyRecord), rankUserData,
                               PrefsKeyDef::BOSS_RANK_USER_DATA);
}

void BossRankListController::SaveData() {
  // A refused table leaves the simulated rows empty, and writing them would erase the stored
  // players.
  if (!tableUsable) return;
  Prefs& prefs = Prefs::Instance();
  const std::string rows = engine::JsonRecord::ToText(StoredRows{rankPlayerDatas});
  engine::Log::Info("json ", rows);
  prefs.SetString(PrefsKeyDef::BOSS_RANK_PLAYER_DATAS, rows);
  const std::string user = engine::JsonRecord::ToText(rankUserData);
  engine::Log::Info("json ", user);
  prefs.SetString(PrefsKeyDef::BOSS_RANK_USER_DATA, user);
}

void BossRankListController::CreateExcelPlayerData() {
  rankPlayerDatas.clear();
  if (!tableUsable) return;
  const std::vector<UserData> all = LoadNamePool();
  std::vector<UserData> pool = all;
  engine::Random& random = engine::Random::Shared();
  for (const auto& [id, row] : BossRankData::Instance().dataMap) {
    // A pool smaller than the table starts again rather than leaving players without names.
    if (pool.empty() && !all.empty()) {
      engine::Log::Warning("Boss ranking: the name pool has fewer names than \"", BossRankData::kFileName,
                           "\" has rows; names repeat");
      pool = all;
    }
    UserData name;
    if (!pool.empty()) {
      // Range leaves out its upper end, so the index stays below pool.size(). Erasing the drawn
      // entry keeps it from being drawn again until the pool is refilled.
      const auto index = static_cast<std::size_t>(random.Range(0, static_cast<int>(pool.size())));
      name = pool[index];
      pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    }
    rankPlayerDatas.push_back({name, row.Ranking, row.Base_Value, row.BaseTime});
  }
}

void BossRankListController::RefreshTopUserData() {
  rankUserData.rank = kNoRank;
  rankUserData.starCount = 0;
}

std::int64_t BossRankListController::GetPassedTime() {
  const BossChallengeActivity& event = BossChallengeActivity::Instance();
  const std::int64_t remain = event.CheckRemainTime();
  // A negative answer means closed or over and counts as the full 72 hours. Otherwise, of 259200
  // seconds with 172800 left, 86400 have passed, which is 24 hours; a begun hour is dropped.
  if (remain < 0) return kMaxHours;
  return (event.GetDuration() - remain) / kSecondsPerHour;
}

void BossRankListController::UserRankDown() {
  const int hours = static_cast<int>(std::min<std::int64_t>(GetPassedTime(), kMaxHours));
  engine::Random& random = engine::Random::Shared();
  for (std::size_t i = 0; i < rankPlayerDatas.size(); ++i) {
    // The table row is chosen by the place held before this pass sorts, so a row that overtakes
    // another grows by its new place from the next pass on.
    const BossRankData* step = tableUsable ? TableRow(i) : nullptr;
    if (!step) continue;
    StarRankUserData& row = rankPlayerDatas[i];
    const int behind = hours - row.usedTimer;
    if (behind < step->CD) continue;
    // Only whole steps are booked and the rest stays for a later pass: with CD 6, usedTimer 5 and
    // 20 hours, behind is 15, steps is 2 and usedTimer becomes 17, leaving 3 hours. Each step
    // draws its own gain; the + 1 makes Upper reachable.
    const int steps = behind / step->CD;
    row.usedTimer += steps * step->CD;
    for (int k = 0; k < steps; ++k) row.starCount += random.Range(step->Lower, step->Upper + 1);
  }
  UpdateTopPlayerData();
}

void BossRankListController::UserNewScore(int score) {
  rankUserData.starCount = score;
  UpdateTopPlayerData();
}

void BossRankListController::SetTestRank(int rank) {
  for (const StarRankUserData& row : rankPlayerDatas) {
    if (row.rank < rank) continue;
    if (row.starCount + 1 > 0) UserNewScore(row.starCount + 1);
    return;
  }
}

void BossRankListController::OrderTopPlayerData() {
  // Stable: of equal scores the row that was ahead stays ahead, so a tie never reshuffles names.
  std::stable_sort(rankPlayerDatas.begin(), rankPlayerDatas.end(),
                   [](const StarRankUserData& a, const StarRankUserData& b) { return a.starCount > b.starCount; });
  // The rank belongs to the place, not to the player: whoever sorts into position i takes the
  // Ranking of that table row.
  for (std::size_t i = 0; i < rankPlayerDatas.size(); ++i)
    if (const BossRankData* row = TableRow(i)) rankPlayerDatas[i].rank = row->Ranking;
}

// Needs rankPlayerDatas sorted by falling score, as OrderTopPlayerData leaves it: the first lower
// score ends the search, and back() is taken as the lowest.
void BossRankListController::CreateTopRankingDatas() {
  rankingDatas.clear();
  for (const StarRankUserData& row : rankPlayerDatas) rankingDatas.push_back({row.userData, row.rank, row.starCount, 0});

  const int score = rankUserData.starCount;
  const StarRankUserData* ahead = nullptr;
  bool placed = false;
  for (const StarRankUserData& copy : rankingDatas) {
    if (copy.starCount >= score) {
      ahead = &copy;
      continue;
    }
    // The player takes the beaten row's rank here, and the shift further down moves that row back:
    // with scores 500, 400 and 300 at ranks 1 to 3, a 350 takes rank 3 and the 300 shows 4.
    if (copy.rank <= kTopTen || !ahead) {
      rankUserData.rank = copy.rank;
    } else if (ahead->starCount == score) {
      rankUserData.rank = ahead->rank + 1;
    } else {
      // Between the two neighbours by score; 64-bit, as rank and score spans multiply.
      const std::int64_t span = static_cast<std::int64_t>(copy.rank - ahead->rank) * (score - copy.starCount);
      rankUserData.rank = copy.rank - static_cast<int>(span / (ahead->starCount - copy.starCount));
      engine::Log::Info("userRank ", rankUserData.rank);
    }
    placed = true;
    break;
  }
  if (placed) {
    for (StarRankUserData& copy : rankingDatas)
      if (copy.starCount < score && copy.rank <= kTopTen) ++copy.rank;
    return;
  }
  const int lowest = rankingDatas.empty() ? 0 : rankingDatas.back().starCount;
  if (score <= 0 || lowest <= 0) {
    rankUserData.rank = kNoRank;
    return;
  }
  const auto below = static_cast<int>(static_cast<std::int64_t>(score) * kBelowAllSpan / lowest);
  // A score of 50 under a lowest of 200 gives 2475 and rank 7525. Only a tie with the lowest
  // reaches 9900, which would give rank 100 and so is set to 101.
  rankUserData.rank = below == kBelowAllSpan ? kJustBelowAll : kNoRank - below;
}

void BossRankListController::UpdateTopPlayerData() {
  OrderTopPlayerData();
  CreateTopRankingDatas();
  SaveData();
}

}  // namespace bubble
