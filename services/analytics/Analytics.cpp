/*
 * Turns game events into named parameter lists and sends each as one JSON object through LogEvent
 * to the Java client. Balances come from GetCashDollar, which converts at the cached rate and, as
 * a side effect, starts a currency refresh when none has succeeded or is under way.
 * UpdateCurrencyInfoResult ends that refresh, and its outcome also decides which currency mark
 * Get103CashDollar puts before the amount.
 */
#include "services/analytics/Analytics.h"

#include <cstdio>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "services/JavaBridge.h"
#include "services/sdk/WagmoorHelper.h"
#include "services/sdk/WagmoorSDK.h"

namespace bubble {
namespace {

constexpr const char* kDollarFlag = "$";

Analytics::Parameter Int(const char* name, std::int64_t value) { return {name, value}; }
Analytics::Parameter Double(const char* name, double value) { return {name, value}; }
Analytics::Parameter Text(const char* name, std::string value) { return {name, std::move(value)}; }

}  // namespace

Analytics::Analytics() {
  requestCurrencyRefresh = [](std::function<void(bool)> done) { WagmoorSDK::UpdateCurrencyInfo(std::move(done)); };
}

void Analytics::LogLevelStart(int levelID, int count) {
  std::vector<Parameter> p{Int(P_LEVEL_ID, levelID), Int(P_LEVEL_COUNT, count)};
  // Where the feature is hidden, no balance is sent and no currency refresh is started from here.
  if (WagmoorHelper::CanShowWagmoor()) p.push_back(Double(P_BALANCE, GetCashDollar()));
  LogEvent(kEventLevelStart, p);
}

void Analytics::LogLevelEnd(int levelID, int result) {
  LogEvent(kEventLevelEnd, {Int(P_LEVEL_ID, levelID), Int(P_LEVEL_RESULT, result)});
}

void Analytics::LogSpend(int levelID, int item_type, int value) {
  LogEvent(kEventSpendVirtualCurrency, {Int(P_LEVEL_ID, levelID), Int(P_ITEM_TYPE, item_type), Int(P_VALUE, value)});
}

void Analytics::LogPurchase(const char* eventName, int levelID, const std::string& item_type,
                            std::optional<int> trigger) {
  std::vector<Parameter> p{Int(P_LEVEL_ID, levelID), Text(P_ITEM_TYPE, item_type)};
  // Without a trigger the key is left out, which keeps such an event distinct from one with
  // trigger 0.
  if (trigger) p.push_back(Int(P_TRIGGER, *trigger));
  LogEvent(eventName, p);
}

void Analytics::LogFirstPurchased(int levelID, const std::string& item_type, std::optional<int> trigger) {
  LogPurchase(E_FIRST_PURCHASED, levelID, item_type, trigger);
}

void Analytics::LogPurchased(int levelID, const std::string& item_type, std::optional<int> trigger) {
  LogPurchase(E_PURCHASED, levelID, item_type, trigger);
}

void Analytics::LogReceiveCash(int levelID, int trigger, float value) {
  // The float is widened to double, so a value of 0.1f is written as 0.10000000149011612.
  LogEvent(E_RECEIVE_CASH, {Int(P_LEVEL_ID, levelID), Int(P_TRIGGER, trigger), Double(P_VALUE, value),
                            Double(P_BALANCE, GetCashDollar())});
}

std::vector<Analytics::Parameter> Analytics::GetLogDayParameter(int levelID, bool notification) {
  std::vector<Parameter> p{Int(P_LEVEL_ID, levelID)};
  if (WagmoorHelper::CanShowWagmoor()) p.push_back(Double(P_BALANCE, GetCashDollar()));
  p.push_back(Int(P_VIANOTIFICATION, notification ? 1 : 0));
  return p;
}

void Analytics::LogSecondDay(int levelID, bool notification) {
  LogEvent(E_LOGIN_SECOND_DAY, GetLogDayParameter(levelID, notification));
}

void Analytics::LogThirdDay(int levelID, bool notification) {
  LogEvent(E_LOGIN_THIRD_DAY, GetLogDayParameter(levelID, notification));
}

void Analytics::LogWeek(int levelID, bool notification) { LogEvent(E_LOGIN_WEEK, GetLogDayParameter(levelID, notification)); }

void Analytics::LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const Parameter& p : parameters)
    std::visit([&](const auto& v) { object[p.name] = v; }, p.value);
  // Bytes that aren't valid UTF-8 become the replacement character; the library's default handler
  // would throw here.
  JavaBridge::CallStatic(kClientClass, "logEvent",
                         {eventName, object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace)});
}

float Analytics::GetCashDollar(std::optional<float> cash) {
  if (!updateCurrencyInfoSuccess && !updatingCurrencyInfo && requestCurrencyRefresh) {
    // Set before the request: an answer given inside the call clears the flag, and setting it
    // afterwards would leave it stuck and block later refreshes.
    updatingCurrencyInfo = true;
    requestCurrencyRefresh([this](bool success) { UpdateCurrencyInfoResult(success); });
  }
  // The rate is local units per dollar: cash of 14 at a rate of 7 gives 2.
  return cash.value_or(WagmoorSDK::GetCash()) / WagmoorSDK::GetDollarCurrencyRate();
}

std::string Analytics::Get103CashDollar(std::optional<float> cash) {
  // Taken first, since the call may start a refresh whose immediate answer changes the success
  // flag read next.
  const float dollars = GetCashDollar(cash);
  const std::string flag = updateCurrencyInfoSuccess ? std::string(kDollarFlag) : WagmoorSDK::GetCurrencyFlag();
  return flag + "," + ShortFloat(dollars);
}

void Analytics::UpdateCurrencyInfoResult(bool success) {
  // After a failure both flags are false, so the next GetCashDollar asks again.
  updatingCurrencyInfo = false;
  updateCurrencyInfoSuccess = success;
}

std::string Analytics::ShortFloat(float value) {
  char out[32];
  // Nine significant digits are enough for any finite float to read back unchanged. For 12.5, one
  // digit reads back as 10 and two as 12, so three are used and the text is "12.5".
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(out, sizeof out, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(out, nullptr) == value) break;
  }
  return out;
}

}  // namespace bubble
