#pragma once
// The A/B values the game reads: the level-order variant and the fixed switches.
// interim: the client is started through the bridge but no fetched value arrives yet, so the
// level order is the stored override or variant A; the fetch and its completion come with the
// remote-configuration work.

namespace bubble {

class ABTestRemoteConfig {
 public:
  static constexpr const char* kABTestClass = "com.company.sdk.ABTestHelper";

  /// Starts the in-house A/B test client (product id and protocol-19 id).
  static void InitABTest();
  /// The level-order variant, 0 or 1: the stored "abtestvaluekey" when set, else 1 only when the
  /// fetched A/B value is the B value.
  static int GetLevelOrder();
  /// The run-based move adjustment switch: always false.
  static bool IsLevelDifficult() { return false; }
  /// The cash-reward level reward switch: always true.
  static bool DidWagmoorLevelRewardValid() { return true; }
};

}  // namespace bubble
