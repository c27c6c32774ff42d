#include "services/Analytics.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "services/JavaBridge.h"
#include "services/WagmoorSDK.h"

namespace bubble {
namespace {

void Send(const char* eventName, std::vector<std::string> params) {
  params.insert(params.begin(), eventName);
  JavaBridge::CallStatic(Analytics::kAnalyticsClass, "logEvent", std::move(params));
}

void LogReturnDay(const char* eventName, int levelID, bool notification) {
  Send(eventName, {"level_id=" + std::to_string(levelID), std::string("via_notification=") + (notification ? "1" : "0")});
}

// The shortest text that reads back as the same single-precision number.
std::string ShortFloat(float value) {
  char out[32];
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(out, sizeof out, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(out, nullptr) == value) break;
  }
  return out;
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

std::string Analytics::Get103CashDollar(std::optional<float> cash) {
  return WagmoorSDK::GetCurrencyFlag() + "," + ShortFloat(cash.value_or(WagmoorSDK::GetCash()));
}

}  // namespace bubble
