#pragma once
// The power-ball lottery's numbers, picks, issues, draw and prize request. Every day of the game
// clock is one issue (PowerBallActivity keeps the clock); during an issue the player earns picks
// by first clears of map levels and spends each on one number: five main numbers of 0..48
// without repeats, then one special number of 0..48. Once the day is over the issue waits to be
// drawn, and the draw runs when the draw screen opens: the number of matches comes first, by a
// weighted pick over the rows of "Data_LuckyBall", and the winning numbers are then built around
// the player's so that exactly that many match. One match pays a bomb; two or more ask the
// cash-reward SDK for the reward of its event 26. After a draw the numbers and picks start again.
//
// The draw's result is kept with its prize until the prize is handed over (PendingPrize): a draw
// screen closed before its animation ends, or a game closed meanwhile, still pays it.
//
// Stored keys: "power_ball_user_data" ({"excel":[numbers]}), "power_ball_issue_data" ({"keys",
// "values"} of the issues), "power_ball_last_current_issue_data" ({"excel":[issue to draw,
// running issue]}), "power_ball_user_choose_count", "power_ball_user_need_level_count",
// "power_ball_pending_prize" and "First_Open_PowerBall". Stored text that does not read is logged
// and read as empty.
//
// One instance for the whole run (Instance()). Main thread only.

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "events/power_ball/PowerBallData.h"

namespace bubble {

class PowerBallController {
 public:
  static constexpr int kBallCount = 49;  // numbers 0..48
  static constexpr int kMainBalls = 5;
  static constexpr int kAllBalls = 6;
  static constexpr int kSpecialIndex = 5;
  /// A draw in [0, 100) at or below this makes the special match (16 %).
  static constexpr int kSpecialMatchDraw = 15;
  /// The made-up issue before the first day.
  static constexpr int kFirstIssue = -1;
  /// The cash-reward SDK's event of a power-ball prize.
  static constexpr int kPrizeEvent = 26;

  /// The map panel's states (GetStateIndex).
  enum State { kFirstLook = 0, kPickAvailable = 1, kWaitLevels = 2, kAllPicked = 3, kDrawWaiting = 4 };

  /// A draw whose prize is not handed over yet: the issue drawn, the player's numbers then, the
  /// main numbers that matched and the prize's match count.
  struct PendingPrize {
    int issue = 0;
    std::vector<int> userBalls;
    std::vector<int> sameBalls;
    bool specialMatched = false;
    int MatchCount() const { return static_cast<int>(sameBalls.size()) + (specialMatched ? 1 : 0); }
  };

  static PowerBallController& Instance();

  /// Every issue known, by issue number (whole days since the start; -1 before it).
  std::map<int, PowerBallData> issuePowerBalls;
  /// The player's numbers in the order chosen: 0-4 the main numbers, 5 the special.
  std::vector<int> userChooseBall;
  /// 0: the issue the next draw settles; 1: the running issue.
  std::array<int, 2> lastAndCurrentIssue{kFirstIssue, 0};
  /// The player's main numbers that the last draw made match (memory only).
  std::vector<int> sameBalls;
  /// The receiver of the running prize request.
  std::function<void(float)> OnMoneyGet;
  /// The match count the debug panel forces (0: none); honoured only in a debug build.
  int testBallNum = 0;

  /// Picks earned and not spent, and first clears still needed for the next; setting either
  /// stores it too.
  int UserChooseCount() const { return userChooseCount; }
  void SetUserChooseCount(int count);
  int UserNeedLevelCount() const { return userNeedLevelCount; }
  void SetUserNeedLevelCount(int count);

  /// Reads the stored state into memory (once at start, by the data hub).
  void LoadData();
  /// Stores the numbers (user) and the issues with the two issue numbers (issue).
  void SaveData(bool user, bool issue);

  /// The first day: issue -1, drawn, dated yesterday, and issue 0 running; only when no issue is
  /// known yet.
  void InitIssuePowerBalls();
  /// A new day `newCount` began: it becomes the running issue; when no draw was waiting, the
  /// issue that ran becomes the one to draw.
  void UpdateNewDayData(int newCount, bool needRewardBefore);

  /// One first clear of a map level: counts toward the next pick (nothing while a pick waits or
  /// six numbers are held).
  void UpdateChooseCount();
  /// Spends a pick on `num`; false (nothing changes) with six numbers held or no pick.
  bool AddNewBall(int num);
  /// First clears the next pick costs by the numbers held: 1, 1, 1, 2, 2, 5.
  int GetNeedLevelCount() const;
  /// The 1-based number of the level whose first clear earns the next pick, in map order.
  int GetNextBallLevel() const;
  /// The map panel's state (State); the first call ever answers kFirstLook and remembers it.
  int GetStateIndex();
  /// The state GetStateIndex would answer, remembering nothing.
  int PeekStateIndex() const;

  /// The issue `index`; made drawn with random numbers dated yesterday when unknown.
  PowerBallData GetIssueBallList(int index);
  /// The draw of the waiting issue (its numbers unchanged when drawn already); stores it and,
  /// for a fresh draw, its pending prize.
  PowerBallData GetWinningNum();
  /// The pending prize of the last draw, if any.
  std::optional<PendingPrize> GetPendingPrize() const;
  /// The prize has been handed over (or its request answered): forgets it.
  void ClearPendingPrize();

  /// The `balls` text of numbers and back; parts that are not numbers of 0..48 are dropped
  /// (logged).
  static std::string BallListToStr(const std::vector<int>& balls);
  static std::vector<int> BallStrToList(const std::string& text);

  /// The cash prize of two or more matches: the SDK's event 26 when it is ready (its treasure
  /// dialog shows what it paid), else (and on a failed answer) the "Wagmoor_loading" notice and
  /// 0. `onMoneyGet` gets the amount once the answer is in.
  void GetMoneyReward(float dollarID, std::function<void(float)> onMoneyGet);
  /// After a draw: no draw waiting, no picks, one first clear for the next, no numbers.
  void ResetData();
  /// Debug panel: `count` matches at the next draw, with six random numbers held (or five and a
  /// pick when count is 0).
  void TestBall(int count);

  // --- the steps of the draw ---
  /// The match count: 0 with fewer than six numbers; else the `SameBall` of the row that the
  /// weighted pick over the rows' `Rate` lands on.
  int GetSameBall();
  /// A random number of 0..48 without the player's special (when six are held).
  int GetLastBall(const std::vector<int>& removeNums);
  /// `sameBall` of the player's main numbers, then numbers that avoid all of them, shuffled.
  std::vector<int> GetFiveBall(int sameBall, const std::vector<int>& userChooseBall);
  /// Fills `fiveBalls` to five numbers that are neither in it nor in `removeBall`.
  static void GetRemainFiveBall(std::vector<int>& fiveBalls, const std::vector<int>& removeBall);
  /// An element at a uniform index (the list must not be empty).
  static int GetRandomNum(const std::vector<int>& remainBall);
  /// Five distinct numbers and a sixth that may repeat one of them.
  static std::vector<int> GetRandomBalls();
  /// The treasure dialog (type 2 or 1 with the amount) or, for type 0, the loading notice.
  static void ShowWagmoorReward(int type, const std::string& reward);

  /// Back to an empty lottery in memory (tests; the stored state is kept).
  void ResetForTest();

 private:
  PowerBallController() = default;
  void SavePendingPrize(const PendingPrize& prize);
  std::vector<int> MainBalls() const;

  int userChooseCount = 0;
  int userNeedLevelCount = 1;
};

}  // namespace bubble
