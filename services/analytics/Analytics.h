#pragma once
// The analytics service's facade: a few game-economy events with typed parameters (level start
// and end, coin spend, purchases, cash received, return days), and the player's cash balance of
// the cash-reward feature in dollars, for its "balance" parameter and as the text of the in-house
// statistics.
//
// One plain object for the process (SingleTon). Events go to the service's client through the
// native bridge: "logEvent"(event name, parameters as one JSON object whose values are 64-bit
// integers, doubles (always written with a decimal point) or texts). Main thread, fire and forget.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/common/SingleTon.h"

namespace bubble {

class Analytics : public SingleTon<Analytics> {
 public:
  /// One parameter of an event.
  struct Parameter {
    std::string name;
    std::variant<std::int64_t, double, std::string> value;
  };

  /// The service client's Java class and its standard event names.
  static constexpr const char* kClientClass = "com.quillomere.analytics.AnalyticsClient";
  static constexpr const char* kEventLevelStart = "level_start";
  static constexpr const char* kEventLevelEnd = "level_end";
  static constexpr const char* kEventSpendVirtualCurrency = "spend_virtual_currency";

  static constexpr const char* P_LEVEL_ID = "level_id";
  static constexpr const char* P_LEVEL_COUNT = "level_count";
  static constexpr const char* P_BALANCE = "balance";
  static constexpr const char* P_LEVEL_RESULT = "level_result";
  static constexpr const char* P_ITEM_TYPE = "item_type";
  static constexpr const char* P_VALUE = "value";
  static constexpr const char* P_TRIGGER = "trigger";
  static constexpr const char* P_VIANOTIFICATION = "via_notification";
  static constexpr const char* E_FIRST_PURCHASED = "first_purchased";
  static constexpr const char* E_PURCHASED = "purchased";
  static constexpr const char* E_RECEIVE_CASH = "receive_cash";
  static constexpr const char* E_LOGIN_SECOND_DAY = "login_second_day";
  static constexpr const char* E_LOGIN_THIRD_DAY = "login_third_day";
  static constexpr const char* E_LOGIN_WEEK = "login_week";

  /// A currency refresh succeeded in this process / one is under way.
  bool updateCurrencyInfoSuccess = false;
  bool updatingCurrencyInfo = false;
  /// Asks the cash-reward SDK to refresh its currency information and answers once; the SDK's
  /// request unless a test replaces it.
  std::function<void(std::function<void(bool success)> done)> requestCurrencyRefresh;

  /// `levelID` is always the 0-based level order. "balance" is added where the cash feature is
  /// shown (LogReceiveCash: always).
  void LogLevelStart(int levelID, int count);
  /// result: 0 failure shown, 1 win screen, 2 quit from the pause menu.
  void LogLevelEnd(int levelID, int result);
  void LogSpend(int levelID, int item_type, int value);
  void LogFirstPurchased(int levelID, const std::string& item_type, std::optional<int> trigger);
  void LogPurchased(int levelID, const std::string& item_type, std::optional<int> trigger);
  void LogReceiveCash(int levelID, int trigger, float value);
  void LogSecondDay(int levelID, bool notification);
  void LogThirdDay(int levelID, bool notification);
  void LogWeek(int levelID, bool notification);
  void LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters);

  /// The cash (the cached balance when none is given) in dollars at the cached rate; the first
  /// call of a process also starts a currency refresh, which serves later calls.
  float GetCashDollar(std::optional<float> cash = std::nullopt);
  /// The dollars as the statistics write them: "$," and the amount after a successful refresh,
  /// else the cached currency flag, "," and the amount.
  std::string Get103CashDollar(std::optional<float> cash = std::nullopt);
  /// The end of a refresh.
  void UpdateCurrencyInfoResult(bool success);

  /// The shortest decimal text that reads back as the same single-precision number ("5", "0.1").
  static std::string ShortFloat(float value);

 private:
  friend class SingleTon<Analytics>;
  Analytics();

  std::vector<Parameter> GetLogDayParameter(int levelID, bool notification);
  void LogPurchase(const char* eventName, int levelID, const std::string& item_type, std::optional<int> trigger);
};

}  // namespace bubble
