#pragma once
// The star-rank league (the tournament): five league days of 24 hours from its start, in which
// the stars the player newly wins on levels are ranked against simulated players of the same
// group (StarRankListController). It runs once per installation: the end of the golden egg
// unlocks it ("star_rank_unlock"), and it is locked while the cash-reward feature is hidden.
//
// Days: at the first refresh after a league day has ended the league changes group once
// (StarRankListController::UpdateGroup): promoted when ranked 10th or better, relegated when
// 16th or worse (never below group 5), with fresh simulated players and the stars back at 0. A
// player away for several days gets one change. After the fifth day the league closes for good;
// the final reward is due ("star_rank_need_reward") until the final screen is opened.
//
// State changes only in InitActivity (the map's show and its league button), in this order: the
// first start when none is stored, the time left, the day's change while time is left, then
// open or close. CheckRemainTime, HasOpen and TodayRemainTime only read, so an analytics label
// or a countdown never moves the league.
//
//   StarRankActivity& league = StarRankActivity::Instance();
//   if (league.InitActivity() > 0 && league.needShowUpdateGroupDialog) { ... }
//
// The map opens its screens through the slots: the league's dialog (Main) while it runs, the
// announcement once at the start, the league-change notice after a change, and the final reward
// (Final) once the league is over while the reward is due; each notice is taken when it opens.
//
// A NormalActivityBase<StarRankActivity>: one instance for the run. Main thread only.

#include <cstdint>
#include <optional>
#include <vector>

#include "events/NormalActivityBase.h"

namespace bubble {

class StarRankActivity : public NormalActivityBase<StarRankActivity> {
 public:
  static constexpr int kLeagueDays = 5;

  /// Set when the league starts; the map reads it to queue the announcement and clears it.
  bool firstShow = false;
  /// What was left of the current league day at the last refresh.
  std::int64_t todayRemainTime = kSecondsPerDay;
  /// The current league day (0..4), as stored in "star_rank_day_count".
  int dayCount = 0;
  /// Set at a league change; the map reads it to queue the notice and clears it.
  bool needShowUpdateGroupDialog = false;

  void InitParam() override;
  /// Cash feature hidden, or the league not unlocked.
  bool ActivityLocked() const override;
  /// The league starts: fresh standings, the announcement due, the start stored.
  void OnSetStartTime() override;
  void SetStartTime(const std::optional<std::vector<int>>& date = std::nullopt) override;
  /// Seconds left of the five days; -1 while the clock reads before the start (or no readable
  /// start is stored), 0 or less once they are over. Reads only.
  std::int64_t CheckRemainTime() const override;
  /// The day's change: on the first refresh in a later league day, the group changes once.
  void OnActivityOpen() override;
  void OnActivityClose() override;

  /// The league-day test with `passed` seconds since the start (see above).
  void CheckTodayRemainTime(std::int64_t passed);
  /// Seconds into the current league day, as of the last refresh.
  std::int64_t GetPassedTime() const { return kSecondsPerDay - todayRemainTime; }
  /// Seconds left of the current league day now; 0 when the league is not running. Reads only.
  std::int64_t TodayRemainTime() const;
  bool HasOpen() const { return CheckRemainTime() > 0; }

  // --- the map's entry ---
  std::string TitleKey() const override { return "Tournament_Tournament"; }
  /// Main: the league's dialog, while the league runs; Announcement and GroupChange: their
  /// notices, when due (taking them); Final: the final reward, when the league is over and its
  /// reward is due ("star_rank_need_reward", cleared only when it is paid).
  bool ShowScreen(Screen screen, MapLayer* map) override;
  bool ScreenDue(Screen screen) const override;
  /// The player's rank in the group.
  int EntryBadge() const override;

  /// Back to the memory of a fresh start of the app (stored state kept).
  void OnAppStart();

 private:
  friend NormalActivityBase<StarRankActivity>;
  StarRankActivity() = default;
};

}  // namespace bubble
