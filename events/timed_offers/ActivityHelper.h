#pragma once
// The table-driven timed offers of "Data_Activity": each row repeats for ever from its start
// date, an open window of its length followed by a cool-down; at most one offer is current at
// a time. Row 1, the discount on skill-bubble upgrades, is the one the game acts on.
//
// Stored: "current_activity" (the current offer's id, 0 for none) and one start per offer,
// "activity_start_time_" + id (decimal game-clock seconds, written straight into the settings
// store the first time the offer is considered, so a later change of the table's start date
// does not move an offer the player has seen). Offers run only once the highest unlocked level
// order is above 4 (above 29 while the cash-reward feature is shown).
//
// A row whose window and cool-down add up to no time, or whose start is no date, is refused
// (logged) and never current. A static class over the loaded table. Main thread only.

#include <cstdint>

namespace bubble {

class ActivityData;

class ActivityHelper {
 public:
  /// Answer of CheckActivity, GetNewActivity and CheckRemainTime when no offer runs.
  static constexpr int kNoActivity = -1;
  /// The skill-upgrade discount.
  static constexpr int kDiscountActivity = 1;

  /// The current offer: the stored one while its window lasts, else the next open row; -1 none.
  static int CheckActivity();
  /// Picks the first open offer in table order (storing it), or -1.
  static int GetNewActivity();
  /// No start is stored for the offer yet.
  static bool IsNewActivity(int id);
  /// Seconds left in the offer's open window, or -1 (closed, unknown or refused).
  static std::int64_t CheckRemainTime(int activityId);
  /// The cycle of a row (window + cool-down, seconds), its window in `duration`; 0 or less for
  /// a row that has no cycle.
  static std::int64_t GetInterval(const ActivityData& data, std::int64_t& duration);
};

}  // namespace bubble
