#pragma once
// What a skill-bubble upgrade costs: the coin price of the next grade at the current one, less
// the timed skill-upgrade discount while it runs (the data hub's currentActivityID is 1; row 1
// of "Data_Activity" holds in `Value` the percentage taken off, read as 0..100).
//
// Stateless; reads the hub and the loaded table at each call. Main thread only.

namespace bubble {

class SkillPrice {
 public:
  /// The timed offer that is the skill-upgrade discount (its id and its table row).
  static constexpr int kDiscountActivity = 1;
  static constexpr int kFullPercent = 100;

  /// The discount runs now.
  static bool DiscountRuns();
  /// The discount's percentage, clamped to 0..100; 0 without its table row.
  static int DiscountPercent();
  /// `price` less `percent` percent, rounded down.
  static int Discounted(int price, int percent);
  /// The coin price of upgrading `type` from `grade` (grades 1 and 2 have one), without the
  /// discount; negative when there is nothing to buy.
  static int FullPrice(int type, int grade);
  /// The price paid now: the full price, discounted while the discount runs.
  static int Price(int type, int grade);
};

}  // namespace bubble
