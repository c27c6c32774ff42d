#pragma once
// The simulated boss leaderboard: the player's best run score of the current boss edition
// (BossChallengeActivity) ranked against simulated players; there is no server.
//
// The simulated rows come from "Data_BossRank" (one per position, in ascending rank) with names
// drawn from the pool "Excel2Json/name_AI_game". Each row grows on its own clock: every `CD`
// hours of the edition after its `BaseTime` it gains a uniform Lower..Upper, by the table row of
// the position it holds at that moment (hours capped at 72, and 72 once the edition is over).
// The player is placed by the neighbouring scores only: within the top ten at the first row it
// beats (a tie leaves the simulated player ahead), one below an equal neighbour, else between its
// two neighbours by score; below everyone at 10000 - S * 9900 / L (101 for S = L, 10000 without a
// score).
//
// A "Data_BossRank" the list cannot work with (fewer than 13 rows, ids not 1..M, a first row
// ranked below the top ten, a last row without a starting score, a row whose step is not at
// least an hour) is refused at load with a logged error: the list then holds no simulated rows,
// the player stays at 10000 and nothing is stored over the saved list.
//
// Stored (Prefs): "boss_rank_player_datas" ({"excel":[row, ...]}) and "boss_rank_user_data"
// (one row), both StarRankUserData JSON; saved after every growth pass and score change. The
// shown list (rankingDatas) is rebuilt by each of them and is not stored.
//
// A plain object, made on first use (Instance()). Main thread only.

#include <cstdint>
#include <vector>

#include "events/RankListBase.h"
#include "events/star_rank/StarRankUserData.h"

namespace bubble {

class BossRankListController : public RankListBase {
 public:
  /// Rows a panel shows; the table needs at least as many.
  static constexpr int kShownRows = 13;
  static constexpr int kTopTen = 10;
  /// The player's rank without a score.
  static constexpr int kNoRank = 10000;
  static constexpr int kMaxHours = 72;

  static BossRankListController& Instance();

  /// Loads the stored list, making new simulated rows and a new player row when none is stored;
  /// run once from the data hub's table loading, after "Data_BossRank" is loaded.
  void InitData();
  /// A new list for a new edition.
  void RefreshData();
  /// Growth pass, order, placement and save (the boss dialog runs it before it shows the list).
  void UserRankDown();
  /// The player's new best score: order, placement and save (no growth).
  void UserNewScore(int score);
  /// Debug: the player's score one above the first stored row ranked `rank` or lower.
  void SetTestRank(int rank);

  /// Hours of the edition for growth: (3 days - remaining) in whole hours; 72 once it is over.
  static std::int64_t GetPassedTime();
  /// Whether "Data_BossRank" passed its checks at the last InitData.
  bool TableUsable() const { return tableUsable; }

  /// The shown list: copies of the simulated rows with ranks adjusted around the player.
  std::vector<StarRankUserData> rankingDatas;
  /// The simulated rows, in score order after every growth pass or score change.
  std::vector<StarRankUserData> rankPlayerDatas;
  /// The player's row: rank and best score.
  StarRankUserData rankUserData;

 private:
  BossRankListController() = default;

  void LoadData();
  void SaveData();
  bool CheckTable();
  void CreateExcelPlayerData();
  void RefreshTopUserData();
  void OrderTopPlayerData();
  void CreateTopRankingDatas();
  void UpdateTopPlayerData();

  bool tableUsable = false;
};

}  // namespace bubble
