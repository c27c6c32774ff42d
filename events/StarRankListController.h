#pragma once
// The standings of the star-rank league and their simulation, without a server.
//
// Groups 2 to 5: 24 simulated players with random names and 0 to 3 stars, drawn anew at every
// league day; they grow by 2 or 3 stars each time the player wins stars, up to a ceiling by rank
// ("Data_TournamentRank"). The player's rank is the exact place among the 25 (rows with as many
// stars stand above the player; below all 24 the player is 25th).
//
// Group 1: a sparse sample of a large virtual leaderboard ("Data_TournamentTopRank"), one row per
// shown rank (1 to 10, then wider steps). Rows grow with the time of the league day in steps of
// 10 minutes (UserRankDown, when a league screen opens), the first five star gains of the player
// boost every row, and the top three chase a player who comes within 4 stars of third place.
// Outside the first ten the player's rank is interpolated between the rows around the player;
// with no row below, it is 100.
//
// Stored in "star_rank_player_datas" (the simulated rows), "star_rank_user_data" (the player's
// row) and "star_rank_user_group"; every step that changes them saves all three.
//
//   StarRankListController& league = StarRankListController::Instance();
//   league.UserAddStar(2);                  // a won level's new stars
//   league.rankingDatas;                    // the shown rows, ranks adjusted around the player
//   league.rankUserData.rank;               // the player's rank
//
// Bad stored values read as their defaults (logged); a group outside 1..5 is brought into range.
// Tables that lack a group's rows or a position's row leave those rows without growth (logged),
// never reading out of range. A singleton for the run. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "events/RankListBase.h"
#include "events/star_rank/StarRankRewardData.h"
#include "events/star_rank/StarRankUserData.h"
#include "ui/profile/UserData.h"

namespace bubble {

class StarRankListController : public RankListBase {
 public:
  static constexpr int kGroupCount = 5;
  static constexpr int kBottomGroup = 5;
  static constexpr int kTopGroup = 1;
  static constexpr int kGroupPlayers = 24;
  /// The player's rank below every row: 25 in groups 2 to 5, 100 in group 1.
  static constexpr int kGroupBottomRank = kGroupPlayers + 1;
  static constexpr int kTopBottomRank = 100;
  /// Ranks 1..10 promote; 16 and worse relegate (not from group 5).
  static constexpr int kPromotionRank = 10;
  static constexpr int kRelegationRank = 16;
  /// Group-1 gains that get the opening boost.
  static constexpr int kBoostedGains = 5;
  /// The top three chase a player this close to third place.
  static constexpr int kChaseGap = 4;
  static constexpr int kGrowthStepMinutes = 10;
  static constexpr int kDayMinutes = 1440;

  static StarRankListController& Instance();

  /// The shown list: the simulated rows with ranks adjusted around the player (not stored).
  std::vector<StarRankUserData> rankingDatas;
  /// The simulated rows, sorted by stars after every growth step.
  std::vector<StarRankUserData> rankPlayerDatas;
  /// The player's own row.
  StarRankUserData rankUserData;
  int userGroup = kBottomGroup;
  /// Set when a recomputation changes the player's rank; the map's league button clears it.
  bool rankChanged = false;
  /// The last league change: 1 promotion, -1 relegation, 0 none.
  int updateState = 0;
  /// The pending cash continuation of the final reward.
  std::function<void(float)> OnMoneyGet;

  /// Loads the saved standings; a new group of 24 when none is stored, else the shown list
  /// recomputed; then saves. Run at start-up and at the league start.
  void InitData();
  void LoadData();
  void SaveData();

  /// The league change at the end of a league day (see StarRankActivity).
  void UpdateGroup();
  /// The player won `addStar` new stars on a level.
  void UserAddStar(int addStar);
  /// Group 1's growth with the time of the league day (the whole day when `final`).
  void UserRankDown(bool final);

  /// A new group of 24; a new top group.
  void RefreshPlayerData();
  void RefreshTopPlayerData();
  /// The shown list and the player's rank: groups 2 to 5; group 1 after a gain of `addStar`.
  void CreateRankingDatas();
  void CreateTopRankingDatas(int addStar);

  /// The final reward of `rank` in the player's group: the first "Data_TournamentReward" row of
  /// the group, in table order, whose Rank is at least `rank`; all 0 when none covers it (or rank
  /// is below 1). `topSix` is set to min(rank, 6) for the ten cash places of group 1 and left as
  /// it is otherwise.
  StarRankRewardData GetReward(int rank, int& topSix) const;
  /// The cash of a reward row: asks the cash-reward SDK for the event `dollarID` (the capped
  /// event once the player's cash is capped) and hands the cash received to `onMoneyGet`, once;
  /// 0 when the SDK is not ready, there is no event, the SDK refuses or its amount is unreadable.
  void GetMoneyReward(float dollarID, std::function<void(float)> onMoneyGet);

  /// Analytics names of a group and of a league change.
  static std::string SwitchGroup(int group);
  static std::string SwitchUpdateState(int state);

  /// The group TestKing puts the player in.
  static constexpr int kTestKingGroup = 2;
  /// Debug panel: the player goes to group 2.
  void TestKing();
  /// Back to the memory of a fresh start of the app (nothing loaded).
  void OnAppStart();

 private:
  StarRankListController() = default;

  std::vector<UserData> LoadNames() const;
  static UserData GetRandomData(std::vector<UserData>& names);
  void UpdatePlayerData();
  void UpdateTopPlayerData(int addStar);
  static void OrderPlayerData(std::vector<StarRankUserData>& list);
  static void OrderTopPlayerData(std::vector<StarRankUserData>& list);
  /// The minutes of the current league day (GetPassedTime / 60).
  static int GetPassedMinutes();
};

}  // namespace bubble
