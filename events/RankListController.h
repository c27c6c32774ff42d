#pragma once
// The simulated leaderboard of the item-collect event: a fixed field of simulated players (one per
// row of "Data_RankList", named from "Excel2Json/name_AI_game") whose scores grow with the
// event's elapsed hours, and the player's own rank, estimated from the event total by table steps
// ("Data_Rank"), a proportional formula and direct placement among the simulated players.
//
// The player's rank is 0 while unranked; once ranked it stays within 1..kUnrankedStart. The
// display map (`rankList`) gives each simulated player one distinct display rank; inside the top
// ten the players at or below the player move down one place to make room for the player.
//
// The event feeds it through `sources` (the total T, the level's catch G, the event's time left
// and length); tests replace them. Every update is saved at once to the "item_collect_rank_"
// keys. The end rewards by rank are RewardForRank over "Data_RankReward", shared by the item-
// collect, boss and Christmas events.
//
// Ownership: one instance (Instance()), living for the run. Main thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "events/RankListBase.h"
#include "ui/profile/UserData.h"

namespace bubble {

class RankRewardData;

class RankListController : public RankListBase {
 public:
  /// The rank the user step starts from on the first catch; also the lowest rank there is.
  static constexpr int kUnrankedStart = 10000;
  /// Above this rank the user step walks the rank-step table.
  static constexpr int kTableStepAbove = 200;
  /// Up to this rank the user step places the player directly among the simulated players.
  static constexpr int kTopTen = 10;
  /// Display ranks up to this one show even below the player.
  static constexpr int kAlwaysShownRank = 8;

  /// What the leaderboard reads of its event.
  struct Sources {
    std::function<int()> total;                 // T: the player's event total
    std::function<void(int)> setTotal;          // the debug placement writes T
    std::function<int()> levelGain;             // G: the catch of the level just played
    std::function<std::int64_t()> remainTime;   // the event's CheckRemainTime
    std::function<std::int64_t()> duration;     // the event's length in seconds
  };

  static RankListController& Instance();

  /// Reads the six saved keys (a key that does not read is logged and read as empty) and the
  /// display rank of every "Data_RankList" row; checks that the name pool covers the rows.
  void LoadRankList();
  /// A new leaderboard: base scores, names drawn from the pool without repeats, unranked; saved.
  void InitNewRankList();
  /// The same with a given name pool (the pool is refused, logged, when smaller than the field:
  /// the simulated players are then named "Player" and their number).
  void InitNewRankList(std::vector<UserData> pool);
  /// One update: the growth pass (unless `needUserScore`), the user step (with `needUserScore`)
  /// or the re-placement, the display map, then save.
  void CalculateRankList(bool needUserScore, bool upperPlayer);
  /// Writes the six keys, with `rankScore` as the simulated scores.
  void SaveRankListData(const std::vector<int>& rankScore);
  /// Debug placement (behind the debug flag at its caller): the player at `rank`, with a total
  /// between the neighbours' scores. Nothing is saved.
  void SetTestRank(int rank);

  // --- the steps, public for the event screens and the tests ---
  /// Event hours not yet applied to the simulated scores (negative when the clock went back).
  int GetPassedTime() const;
  /// The growth pass: each simulated player gains per elapsed hour, plus the catch-up.
  void CalculatePlayerRank(bool upperPlayer);
  /// The player's step after adding catch.
  void CalculateUserRank();
  void UserRankBasedOnRankData();
  void UserRankBasedOnFormula();
  void UserRankBasedOnTotalCount();
  /// Re-placement by score without a gain.
  void UserRankDown();
  void OrderRankList();
  void CreateRankList();

  /// The name pool "Excel2Json/name_AI_game"; empty (logged) when it does not read.
  static std::vector<UserData> LoadNamePool();
  /// The reward row for a final rank: the first "Data_RankReward" row whose Rank is at least
  /// `rank`; none for rank 0 or below, or beyond the table.
  static const RankRewardData* RewardForRank(int rank);
  /// The analytics label of the "Data_RankReward" row `rowId`: the rank band the row pays
  /// ("第1名" to "第5名" for rows 1 to 5, then "第6-10名", "第11-30名", "第31-50名" and
  /// "第51-100名" for rows 6 to 9), or the id itself for any other row. The shipped table's rows
  /// pay exactly these bands.
  static std::string RewardLabel(int rowId);

  /// The player's score (T) as the sources give it.
  int Total() const { return sources.total ? sources.total() : 0; }

  Sources sources;

  std::vector<int> playerRank;            // Ranking of each row, in table order
  std::vector<int> rankPlayerScore;       // simulated score by index (row id - 1)
  std::vector<int> rankPlayerOrderScore;  // the scores in descending order
  std::vector<int> rankPlayerOrderIndex;  // the simulated player at each place of that order
  std::map<int, std::string> rankPlayerName;
  std::map<int, int> rankPlayerIcon;
  int userRank = 0;  // 0: not ranked yet
  int usedHour = 0;
  int usedCount = 0;
  /// Display rank -> simulated player index, in display order.
  std::map<int, int> rankList;

 private:
  RankListController();
  void ClampUserRank();
  /// The player's place in the score order: the first place whose score is not above T.
  std::optional<std::size_t> FirstPlaceNotAhead() const;
};

}  // namespace bubble
