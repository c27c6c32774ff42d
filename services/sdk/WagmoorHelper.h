#pragma once
// The cash-reward feature as the rest of the game applies it: who sees it (the gate), when a
// player's cash is capped, how amounts are written, which level carries a cash reward, which
// event number a prize asks for, and the SDK's pages. The SDK itself is WagmoorSDK.
//
// For the events that pay cash (the golden egg, the star-rank league, the power ball) and the win
// screen, the contract is:
//   - show a cash feature only while CanShowWagmoor() is true; the league, the power ball and the
//     golden egg are locked while it is false;
//   - before a page or a prize, check IsSDKReady(); while it is false, show the "Wagmoor_loading"
//     notice instead;
//   - ask a prize with LaunchPrize(CappedEvent(n)) for the win screen's level events and the golden
//     egg (kEventGoldenEgg), LaunchPrize(kEventCoin) for coins and the power ball, and
//     CappedEvent of the league reward's own cash id; LaunchPrize refreshes the cached cash and marks the map's
//     count-up after a paid answer, and hands over what to show in WagmoorRewardAniDialog.
// No cash is paid out on this machine: the SDK is a stand-in (NativeSdkStandIn).
//
// Static; it keeps no state but its settings: the api key and secret come from the deployment
// settings ("Config/sdk": "WagmoorApiKey", "WagmoorApiSecret") and are never logged.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace bubble {

class TournamentCashData;

class WagmoorHelper {
 public:
  /// A setting: 25 upper-case letters and digits. Secret.
  static inline std::string api_key;
  /// A setting: 32 upper-case letters and digits. Secret.
  static inline std::string api_secret;
  static constexpr std::array<std::string_view, 3> CashLimitedCountrys{"US", "IN", "BR"};

  /// The cap in the local currency: 31 for "R$", 540 for "₹", 8 for any other symbol.
  static constexpr double kCapBrazil = 31, kCapIndia = 540, kCapOther = 8;
  /// Event numbers of prizes.
  static constexpr int kEventCapped = 1;
  static constexpr int kEventGoldenEgg = 22;
  static constexpr int kEventCoin = 26;
  /// The slot page's scene on a won level.
  static constexpr int kSlotSceneWin = 1;
  /// Treasure dialog types.
  static constexpr int kTreasureCash = 1;
  static constexpr int kTreasureCoin = 2;

  /// Reads the api key and secret from the deployment settings; a malformed one is logged by name
  /// and not used. False when a setting is missing or malformed.
  static bool LoadSettings();
  /// Starts the cash SDK with the product id, data channel and protocol-105 id of CompanySDKID,
  /// userFrom, the key and secret (read here) and the build's log switch; this also starts
  /// WagmoorSDK::Init. Called once at start-up with the attributed user type.
  static void InitWagmoor(int userFrom);

  /// The gate: the attribution SDK reports a user type other than -1, asked anew on every call.
  static bool CanShowWagmoor();
  /// The SDK can show its pages and pay now, asked anew on every call.
  static bool IsSDKReady();
  /// The cached country is one of CashLimitedCountrys and the cached cash has reached the cap of
  /// the cached currency symbol.
  static bool DidPlayerArriveLimitedCash();
  /// kEventCapped instead of `eventNumber` once the player's cash is capped.
  static int CappedEvent(int eventNumber);

  /// Below 1000 with exactly two decimals (halves away from zero, "0.50"); from 1000 on the whole
  /// number cut toward zero ("1234"). Not a number: "0.00", logged.
  static std::string HandleWagmoorCashStringForDiffrentCountry(double number);
  static std::string CurrencyFlagConverter(const std::string& text) { return text; }
  /// The cached symbol followed by the amount text of `number`.
  static std::string CashText(double number);

  /// The feature is shown and "Data_WMReward" has a row for level number levelOrder + 1.
  static bool DidThisLevelWagmoorLevelRewardValid(int levelOrder);
  /// The event number of that row (whether or not the feature is shown); none without a row.
  static std::optional<int> LevelMoneyId(int levelOrder);
  /// The cash-prize row of the cached country with its symbol, else the "US" row with "$"; null
  /// (and prizeFlag untouched) when the table has neither.
  static const TournamentCashData* GetCashData(std::string& prizeFlag);

  /// The SDK's pages: the call, then `action` right after it returns (an empty one: nothing).
  static void ShowSlot(int sceneID, const std::function<void()>& action);
  static void OpenDetail(const std::function<void()>& action = {});
  static void OpenCashOut(const std::function<void()>& action = {});

  /// What a prize request ended in: `paid` with the treasure type (kTreasureCash or
  /// kTreasureCoin) and the amount text to show, else nothing to show.
  struct Prize {
    bool paid = false;
    int treasureType = 0;
    std::string amount;
  };
  /// Asks the SDK once for the reward of `eventNumber`; `done` gets the prize when the answer
  /// comes (never for a request the SDK does not answer). After a paid answer the cached cash is
  /// refreshed and "need_play_map_wagmoor_ani" set. Returns false, asking nothing, while the
  /// feature is hidden or the SDK is not ready.
  static bool LaunchPrize(int eventNumber, std::function<void(const Prize&)> done);
  /// The treasure type of an SDK reward type; 0 for an unknown one.
  static int TreasureTypeOf(int rewardType);
};

}  // namespace bubble
