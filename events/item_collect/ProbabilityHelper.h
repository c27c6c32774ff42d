#pragma once
// The event wheel's weighted draw. The first two spins of a player's life land on fixed sectors
// (sector 3, multiplier 3; then sector 5, multiplier 6); every later spin draws a sector by the
// weights of the first "Data_Spin" row serving the spin number: sectors 1 to 5 by Rate_1,
// Rate_2, Rate_3, Rate_5 and Rate_6, sector 6 (which doubles the multipliers) by Rate_Up plus
// the extra weight `upLimit` (never below 0). The lifetime spin count is stored as
// "item_collect_spin_count".
//
// A row whose weights are all 0 is refused (logged) and the next serving row is taken; with no
// row to draw from the spin lands on sector 1 (logged), so a broken table never stops the wheel.
// Draws come from the shared generator. Main thread only.

namespace bubble {

class SpinData;

class ProbabilityHelper {
 public:
  static constexpr int kSectors = 6;
  static constexpr int kDoublingSector = 6;
  /// The fixed first and second spins: their sectors, and the rate numbers reported for them.
  static constexpr int kFirstSpinSector = 3, kFirstSpinRate = -3;
  static constexpr int kSecondSpinSector = 5, kSecondSpinRate = -6;
  /// The sector a spin lands on when the table offers nothing to draw from.
  static constexpr int kFallbackSector = 1;

  /// Counts the spin and draws its sector (1..6); `rateNum` is -3 or -6 for the fixed spins,
  /// else 1.
  static int GetTargetNum(int counter, int upLimit, int& rateNum);
  /// The weights of a row added up, sector 6 with `upLimit` (its part never below 0).
  static int GetTotalNum(const SpinData& data, int upLimit);
  /// The first row in table order that serves spin `counter` (Upper_Limit negative or at least
  /// `counter`) and has a weight; null when none does.
  static const SpinData* ServingRow(int counter, int upLimit);
};

}  // namespace bubble
