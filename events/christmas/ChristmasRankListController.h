#pragma once
// The Christmas leaderboard: the edition's snow total (ChristmasActivity::SnowTotalCount, T)
// against a fixed field of simulated players, one per row of "Data_RankList" with a name from
// "Excel2Json/name_AI_game". The simulated players grow with the event's elapsed hours (by the
// row of the place they hold, not their own), catch up with a player close behind them and run
// ahead of a leading player; the player's rank moves by the rank-step table ("Data_Rank"), a
// proportional formula or direct placement when a won level adds snow (G, snowLevelCount), and
// is placed again by score after every update.
//
// Hours are counted from the edition's start and never beyond its length, so a list looked at
// long after the end grows no further. A rank below 1 (a formula step can overshoot) never
// stands when every simulated player is ahead.
//
// Saved after every update: "christmas_rank_player_datas" (the simulated rows), "christmas_rank_
// user_data" (the player's row; only its rank is used) and "christmas_used_hour". Made on the
// first start; never reset (one edition).
//
// Ownership: one instance (Instance()), living for the run. Main thread only.

#include <cstdint>
#include <vector>

#include "events/RankListBase.h"
#include "events/RankUserData.h"
#include "ui/profile/UserData.h"

namespace bubble {

class RankListData;

class ChristmasRankListController : public RankListBase {
 public:
  /// The player's rank before the first placement.
  static constexpr int kUnrankedStart = 10000;
  /// Above this rank a gain walks the rank-step table; up to kTopTen it places directly.
  static constexpr int kTableStepAbove = 200;
  static constexpr int kTopTen = 10;
  /// Simulated players catch up with a player ranked above kTableStepAbove who is less than this
  /// far behind the lowest of them.
  static constexpr int kCatchUpGap = 200;
  /// A leading player's gain pushes every simulated player by this factor of it.
  static constexpr float kLeaderPushMin = 1.f, kLeaderPushMax = 1.5f;

  static ChristmasRankListController& Instance();

  /// Loads the saved list and makes the simulated players when none is saved; saved. Run once
  /// at start-up, as the data hub's last loading step.
  void InitData();
  /// One update and a save: with `updateUserRank` the user step for the snow just won, then the
  /// growth pass (with its boosts), then the re-placement; without, growth and re-placement.
  void CalculateRankList(bool updateUserRank);
  /// Debug placement (the debug panel's): the player at `rank` with a snow total between the
  /// neighbours'. Nothing is recomputed or saved.
  void SetTestRank(int rank);

  // --- the steps, public for the event screens and the tests ---
  /// Event hours not yet turned into growth, counted within the edition's length.
  int GetPassedTime() const;
  void CalculatePlayerRank(bool upperPlayer);
  /// The user step for a gain (`gain` true); the re-placement otherwise.
  void CalculateUserRank(bool gain);
  void UserRankDown();
  /// New simulated players from `pool` (names drawn without repeats) and an unranked player.
  void RefreshPlayerData(std::vector<UserData> pool);
  void LoadData();
  void SaveData() const;

  /// The rows of "Data_RankList" in table order: position i gives the i-th score its growth and
  /// its shown rank.
  static std::vector<const RankListData*> RankListDatas();
  /// The shown rank of position i (the table's Ranking); the next rank past the last row.
  static int RankingAt(std::size_t position);
  /// The player's score, rank and the level's gain.
  int Total() const;
  int UserRank() const { return rankUserData.rank; }
  int Gain() const;

  /// The simulated players, best first after every growth pass.
  std::vector<RankUserData> rankPlayerDatas;
  /// The player's row: only its rank is used.
  RankUserData rankUserData;
  int usedHour = 0;

 private:
  ChristmasRankListController() = default;

  void UserRankBasedOnRankData();
  void UserRankBasedOnTotalCount();
  void UserRankBasedOnFormula();
  /// The first place from the top whose score is not above T; size() when every one is ahead.
  std::size_t FirstPlaceNotAhead() const;
};

}  // namespace bubble
