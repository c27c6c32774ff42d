#pragma once
// The Christmas event: a self-scheduled event of one edition that runs for its days (14) from a
// fixed date, with 30 levels of its own (orders 20000 to 20029) on the Christmas map. Each won
// event level yields snow by its stars (and once more on its first win); the edition's snow total
// ranks the player in the Christmas leaderboard (ChristmasRankListController), pays the end
// rewards once the edition is over (ChristmasRewardDialog) and can be spent in the snow shop
// (ChristmasStoreDialog).
//
// The edition's dates are a setting of the build, "Config/christmas" (assets/Config/christmas.json:
// "startTime" as "year,month,day" and "durationDay"); a missing or broken setting is logged and
// the defaults, 2019-12-18 and 14 days, hold. The whole event is reached only in a build with
// GameConfig::christamas_version on: without it the map never refreshes the event.
//
// Stored keys: "christmas_start_time" (decimal seconds), "christmas_unlock" (written only by
// ActivityLocked, from the one unlock rule), "version_1.0.9_christmas", "christmas_reward_flag"
// (the end reward is due), "christmas_total_collect_count", "christmas_total_spend_count" and
// "christmas_first_reward_" + order.
//
// One instance for the whole run (Instance()). Main thread only.

#include <array>
#include <cstdint>
#include <string>

#include "core/levels/LevelOrders.h"
#include "events/NormalActivityBase.h"

namespace bubble {

class ChristmasActivity : public NormalActivityBase<ChristmasActivity> {
 public:
  static constexpr int ChristmasLevelStartID = LevelOrders::kChristmasStart;
  static constexpr int kLevelCount = LevelOrders::kChristmasLevels;
  /// The edition's setting (a JSON resource).
  static constexpr const char* kSettingsPath = "Config/christmas";
  /// The highest unlocked order that unlocks the event, with and without the cash feature.
  static constexpr int kUnlockOrderWithCash = 30;
  static constexpr int kUnlockOrder = 10;
  static constexpr int kDefaultDurationDay = 14;

  /// The edition's start (year, month, day), from the setting.
  std::array<int, 3> startTime{2019, 12, 18};
  /// Snow won by the level just won (the win screen sets it, the leaderboard reads it).
  int snowLevelCount = 0;

  /// The order is one of the 30 event levels.
  static bool IsChristmasLevel(int level);

  /// The snow collected over the edition, the snow spent in the shop and what is left.
  int SnowTotalCount() const;
  void SetSnowTotalCount(int count);
  int SnowSpendCount() const;
  void SetSnowSpendCount(int count);
  int SnowCurrentCount() const;

  /// A Christmas event level is being played: its loss costs the event (continue reason 3).
  bool NeedShowFailTip() const;
  /// The shop's payment: spends `spend` snow and answers true, or answers false and spends
  /// nothing when less is left (or `spend` is negative).
  bool TrySpendSnow(int spend);
  /// The win screen's snow step for a won level of order `order` with `stars`: the table's snow
  /// for 1 to 3 stars (none below the first star), plus the first-win snow once per level;
  /// reported, added to the total and ranked (ChristmasRankListController). Answers the snow
  /// won; 0 for an order that is no event level.
  int AddLevelSnow(int order, int stars);

  /// Open now (unlocked and inside the edition), without refreshing it.
  bool HasOpen() const;
  /// The language key of the event's name, for its entries.
  std::string TitleKey() const override { return "Christmas_Btn_Christmas"; }

  /// The map's screens of the event: its leaderboard (Main, Rank), the announcement, the help
  /// pages, the shop and the end reward.
  bool ShowScreen(Screen screen, MapLayer* map) override;

  /// Reads the edition's setting again (at start-up, and in tests after changing it).
  void LoadSettings();

  // --- the slots ---
  void InitParam() override;
  /// The one-time step (removes a start stored by an older version), then the base step; a
  /// start written from an earlier setting of the edition's date is written again.
  void InitStartTime() override;
  void OnSetStartTime() override;
  /// Stores "christmas_unlock" by the unlock rule (highest unlocked order 30 with the cash
  /// feature shown, else 10) and answers its negation.
  bool ActivityLocked() const override;
  /// The first refresh of the edition starts the snow at 0 and marks the end reward due.
  void OnActivityOpen() override;
  /// -1 before the start; else the seconds left, negative after the end.
  std::int64_t CheckRemainTime() const override;

 private:
  friend NormalActivityBase<ChristmasActivity>;
  ChristmasActivity() = default;

  std::string StartSettingText() const;
};

}  // namespace bubble
