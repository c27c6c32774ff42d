#pragma once
// The game's two A/B tests and its fixed feature switches: the level-order variant (frozen at
// the first successful answer, so a player never changes order mid-game), the mode of the
// continue offer's video button, and switches that are constants in this game.
//
//   int order = ABTestRemoteConfig::GetLevelOrder();   // 0 or 1
//
// InitABTest runs once at start-up; the values are read through ABTestManager's cache in the
// settings store, falling back to the defaults here. Main thread only.

namespace bubble {

class ABTestRemoteConfig {
 public:
  /// The continue offer's video-button mode (default 1).
  static constexpr const char* VideoCount = "function_switch";
  static constexpr const char* kVideoCountDefault = "1";
  /// The level-order test (default "191216a").
  static constexpr const char* LevelOrderTag = "difficulty_number";
  static constexpr const char* kLevelOrderDefault = "191216a";
  /// The tag that selects the second level order.
  static constexpr const char* kLevelOrderB = "191216b";
  /// The tag of an earlier run that marks an old player for cash level rewards.
  static constexpr const char* kOldPlayerTag = "004b";
  /// The tests asked for, in this order.
  static constexpr int kLevelOrderTestId = 747;
  static constexpr int kVideoCountTestId = 724;
  static constexpr int kNotFrozen = -1;

  /// Marks an old player, runs the one-time reset and starts the A/B manager.
  static void InitABTest();
  /// The level-order variant, 0 or 1: the frozen "abtestvaluekey" when set, else 1 only when the
  /// A/B value (cached or default) is exactly kLevelOrderB.
  static int GetABTestValue();
  static int GetLevelOrder() { return GetABTestValue(); }
  /// True when the A/B "function_switch" reads 1: the continue offer's video button shows only
  /// while videos are left; other values always show it.
  static bool CanShowVideoCount();

  /// The run-based move adjustment: off.
  static bool IsLevelDifficult() { return false; }
  /// Cash level rewards: on.
  static bool DidWagmoorLevelRewardValid() { return true; }
  /// The map's newer entry layout: on.
  static bool UseNewLayout() { return true; }
  /// The larger piggy-bank capacities: off.
  static bool NewLimitPiggyBank() { return false; }

  /// The action the A/B manager runs on every answer: freezes the variant at the first success.
  static void OnFetchFinishAction(bool success);
};

}  // namespace bubble
