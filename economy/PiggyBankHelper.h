#pragma once
// The piggy bank's state and rules: every star newly earned on a level adds that level's coins
// ("Data_Bank") to the bank, up to the capacity of its bank level; a full bank is broken (free
// at bank levels 0 and 1, paid above) for its capacity in coins and moves up a level.
//
// Stored under "current_bank_level" and "current_bank_gems"; the win screen switches the bank on
// ("piggy_bank_switch") and records its first showing ("piggy_bank_unlock"). The statics below
// live in memory only. Main thread only.

#include <array>
#include <map>
#include <string>
#include <string_view>

namespace bubble {

class PiggyBankHelper {
 public:
  /// The folder of the bank's sounds.
  static constexpr std::string_view soundDir = "PiggyBank/";
  /// How the dialog was opened: the first showing (the unlock notice), the map's button, the win
  /// screen's icon, the win screen's automatic offer once unlocked.
  static constexpr int kShowUnlockNotice = 0;
  static constexpr int kShowFromMap = 1;
  static constexpr int kShowFromWinIcon = 2;
  static constexpr int kShowFromWinOffer = 3;

  static inline int showBankType = kShowUnlockNotice;
  /// The bank moved up a level since the win screen was set up (it refreshes its caption).
  static inline bool levelUpFlag = false;
  /// star1..star3 of the levels looked up so far, by level number.
  static inline std::map<int, std::array<int, 3>> levelBankGems;

  static int GetCurrentBankLevel();
  static int GetCurrentBankGems();
  /// The capacity of the current bank level.
  static int GetTotalGems();
  /// Adds the bank coins of the stars newly earned on level number `levelIndex` (the stars from
  /// totalStar - addStar to totalStar - 1), capped at the capacity, stores and returns the new
  /// content; -1, changing nothing, when the bank was already full. `starCoins[k]` gets how many
  /// coins fly for newly earned star k (its coins over the level's `oneCoinGems`). A level
  /// without a "Data_Bank" row adds nothing (logged); a row whose `oneCoinGems` is not positive
  /// flies one coin per coin (logged).
  static int GetCurrentBankGemsByAddStar(int addStar, int totalStar, int levelIndex, std::array<int, 3>& starCoins);
  static bool IsFull();
  /// The bank's first showing has happened ("piggy_bank_unlock").
  static bool IsUnlock();
  /// The bank is above level 1 (its break is paid).
  static bool IsGoldPiggy();
  /// The pig's look: 0 at bank level 1, 1 at level 2, 2 otherwise.
  static int GetPiggyLevel();
  /// A break: content 0, bank level + 1, levelUpFlag set.
  static void BankLevelUp();
  /// The analytics level of the capacity: 30 → 1, 110 → 2, 200 → 3, 300 → 4, 400 → 6, else 7.
  static int GetStatisticsLevel();
  /// Plays soundDir + name.
  static void PlaySound(const std::string& name);
};

}  // namespace bubble
