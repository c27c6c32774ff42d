/*
 * Events become lists of "name=value" strings, which Send passes to the bridge with the event name
 * in front. The return-day events share one helper and the purchase events another, so parameter
 * names and order stay the same within each group. Get103CashDollar stands apart: it builds a text
 * and sends nothing.
 */
#include "services/Analytics.h"

#include <string>
#include <vector>

#include "core/MathHelper.h"
#include "services/JavaBridge.h"
#include "services/WagmoorSDK.h"

namespace bubble {
namespace {

// The list is taken by value, so the insertion touches only this copy, which can then be moved on.
// LogLevelStart(12, 3) sends "level_start", "level_id=12", "count=3".
void Send(const char* eventName, std::vector<std::string> params) {
  params.insert(params.begin(), eventName);
  JavaBridge::CallStatic(Analytics::kAnalyticsClass, "logEvent", std::move(params));
}

void LogReturnDay(const char* eventName, int levelID, bool notification) {
  Send(eventName, {"level_id=" + std::to_string(levelID), std::string("via_notification=") + (notification ? "1" : "0")});
}

void LogPurchase(const char* eventName, int levelID, const std::string& itemType, std::optional<int> trigger) {
  std::vector<std::string> params{"level_id=" + std::to_string(levelID), "item_type=" + itemType};
  // The test is for presence, not for zero: a trigger of 0 is sent as "trigger=0", while an absent
  // one adds no parameter.
  if (trigger) params.push_back("trigger=" + std::to_string(*trigger));
  Send(eventName, std::move(params));
}


}  // namespace

void Analytics::LogLevelStart(int levelID, int count) {
  Send("level_start", {"level_id=" + std::to_string(levelID), "count=" + std::to_string(count)});
}

void Analytics::LogSecondDay(int levelID, bool notification) { LogReturnDay("login_second_day", levelID, notification); }
void Analytics::LogThirdDay(int levelID, bool notification) { LogReturnDay("login_third_day", levelID, notification); }
void Analytics::LogWeek(int levelID, bool notification) { LogReturnDay("login_week", levelID, notification); }

void Analytics::LogSpend(int levelID, int item_type, int value) {
  Send("spend_virtual_currency", {"level_id=" + std::to_string(levelID), "item_type=" + std::to_string(item_type),
                                  "value=" + std::to_string(value)});
}

void Analytics::LogPurchased(int levelID, const std::string& itemType, std::optional<int> trigger) {
  LogPurchase("purchased", levelID, itemType, trigger);
}

void Analytics::LogFirstPurchased(int levelID, const std::string& itemType, std::optional<int> trigger) {
  LogPurchase("first_purchased", levelID, itemType, trigger);
}

std::string Analytics::Get103CashDollar(std::optional<float> cash) {
  // GetCash is evaluated even when an amount is given, since value_or takes its fallback as an
  // ordinary argument.
  return WagmoorSDK::GetCurrencyFlag() + "," + MathHelper::FloatText(cash.value_or(WagmoorSDK::GetCash()));
}

}  // namespace bubble
