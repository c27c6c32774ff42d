#pragma once
// The analytics service's facade: the level-start, return-day and spend events and the cash text
// of the in-house statistics.
// interim: events go to the bridge with their parameters; the remaining events, the balance
// parameter of the cash feature and the currency refresh come with the analytics work.

#include <optional>
#include <string>

namespace bubble {

class Analytics {
 public:
  static constexpr const char* kAnalyticsClass = "com.analytics.AnalyticsBridge";

  static void LogLevelStart(int levelID, int count);
  /// "login_second_day", "login_third_day", "login_week" with the level and whether the game was
  /// opened through a notification.
  static void LogSecondDay(int levelID, bool notification);
  static void LogThirdDay(int levelID, bool notification);
  static void LogWeek(int levelID, bool notification);
  /// The standard spend-virtual-currency event.
  static void LogSpend(int levelID, int item_type, int value);
  /// "purchased" and "first_purchased": a paid good granted, with the level, the good's
  /// statistics code and, when given, the entrance type of the store visit.
  static void LogPurchased(int levelID, const std::string& itemType, std::optional<int> trigger = std::nullopt);
  static void LogFirstPurchased(int levelID, const std::string& itemType, std::optional<int> trigger = std::nullopt);
  /// The cash text of the statistics: the currency flag, "," and the amount (the cached cash when none).
  static std::string Get103CashDollar(std::optional<float> cash = std::nullopt);
};

}  // namespace bubble
