#pragma once
// The boss challenge: rotation event 3. For three days from the refresh that opened it the player
// starts boss runs from the event's dialog: a run is a chain of boss stages (the rows of
// "Data_BossLevelOrder"), each a level in which the boss must be reached, all stages of a run
// taken from one of the table's six columns drawn at its first stage. The run's score counts for
// the boss leaderboard (BossRankListController); the edition's best is stored, and once the
// edition is over its end reward is collected by rank from the event's dialog.
//
// Each calendar day (of the game clock) gives 2 free runs and 5 that can be bought; the counts
// refill the first time they are asked for on a new date. Spending is checked at spend time: a
// run that is not left is refused (logged) and the stored counts never go below 0.
//
// Stored (Prefs): "boss_free_play_count", "boss_buy_play_count", "boss_free_play_day",
// "boss_score_record", "boss_collect_reward_flag". A run (its stage, column, the boss-level flag
// and the bought run's automatic start) lives in memory only: a restart of the app ends it.
//
// One instance for the whole run of the app (Instance()). Main thread only.

#include <string>

#include "events/ActivityBase.h"

namespace bubble {

class BossChallengeActivity : public ActivityBase {
 public:
  /// Runs of a new day and of a new edition.
  static constexpr int kDailyFreePlays = 2;
  static constexpr int kDailyBuyPlays = 5;
  /// The stage table's columns; a column outside 1..kColumns gives kMissingLevel.
  static constexpr int kColumns = 6;
  static constexpr int kMissingLevel = 7000;

  static BossChallengeActivity& Instance();

  /// The new-edition reset: best score 0, the end reward due, today's counts full, a new
  /// leaderboard. The stored day is kept.
  void OnActivityNew() override;

  /// Free runs left today; `canBuyPlayCount` gets the buyable runs left today. On a date other
  /// than the stored one both counts refill first (2 and 5) and the date is stored.
  int GetFreeCount(int& canBuyPlayCount);
  /// Spends `count` free runs; refused (false, logged, nothing spent) when fewer are left.
  bool UseFreeCount(int count);
  /// Spends one buyable run and arms the bought run's automatic start; returns the buyable runs
  /// left, or -1 (logged, nothing spent) when none was left.
  int BuyPlayCount();

  /// The level id of the run's current stage: the row BossLevelIndex() of "Data_BossLevelOrder"
  /// in the run's column; `first` draws the column (1..6) for the rest of the run. -1 (logged)
  /// when the table has no such row.
  int GetBossLevel(bool first);
  /// The run has passed its last stage (the index is beyond the table's rows).
  bool LastLevel() const;
  /// The stages of a run: the rows of "Data_BossLevelOrder".
  static int StageCount();

  /// The best run score of the edition.
  int GetScoreRecord() const;
  void SetScoreRecord(int scoreNum);
  /// Whether the edition's end reward is still to be collected (stored).
  bool CanCollectReward() const { return canCollectReward; }
  void SetRewardFlag(bool state);

  /// 1-based stage of the run being played.
  int BossLevelIndex() const { return bossLevelIndex; }
  void SetBossLevelIndex(int index) { bossLevelIndex = index; }
  /// The column of the run being played (1..6).
  int LevelOrder() const { return levelOrder; }
  /// The level on the board is a boss run.
  bool IsBossLevel() const { return isBossLevel; }
  void SetIsBossLevel(bool state) { isBossLevel = state; }
  /// A run was just bought: the screen under the purchase dialog starts it when back on top.
  bool NeedAutoPlayBossLevel() const { return needAutoPlayBossLevel; }
  void SetNeedAutoPlayBossLevel(bool state) { needAutoPlayBossLevel = state; }

  std::string TitleKey() const override { return "Boss_Title"; }
  /// The map's slots: the event's dialog over the map (Main, and EndReward, in which it shows its
  /// collect state), due for its end reward while the edition is over and the reward not yet
  /// collected; the entry's badge counts today's free runs.
  bool ShowScreen(Screen screen, MapLayer* map) override;
  bool ScreenDue(Screen screen) const override;
  int EntryBadge() const override { return FreeRunsToday(); }
  /// Free runs left today, without storing a new day's refill.
  int FreeRunsToday() const;
  /// Ends any run in memory and reads the reward flag from the store again.
  void OnAppStart() override;

 private:
  BossChallengeActivity();

  bool canCollectReward = false;
  int bossLevelIndex = 0;
  int levelOrder = 1;
  bool isBossLevel = false;
  bool needAutoPlayBossLevel = false;
};

}  // namespace bubble
