#pragma once
// The cached values of the cash-reward SDK and the requests that refresh them.
// interim: no SDK answers yet: a refresh reports failure at once, and the cached values are read
// from the settings store as the SDK would leave them (the defaults when nothing was cached); the
// bridge calls and their completions come with the cash-reward work.

#include <functional>
#include <string>

namespace bubble {

class WagmoorSDK {
 public:
  static constexpr const char* kDefaultCurrencyFlag = "$";
  static constexpr const char* kDefaultCountry = "US";

  /// Asks for fresh cash data and calls back once with success; the callback may be empty.
  static void UpdateUserInfo(const std::function<void(bool success)>& callback);
  /// Asks for fresh currency rates and calls back once with success; the callback may be empty.
  static void UpdateCurrencyInfo(const std::function<void(bool success)>& callback);
  /// The cached cash balance (0 when none or unreadable).
  static float GetCash();
  /// The cached currency symbol ("$" when none).
  static std::string GetCurrencyFlag();
  static std::string GetCountry() { return kDefaultCountry; }
  /// The cached local units per dollar (1 when none, unreadable or not above 0).
  static float GetDollarCurrencyRate();
};

}  // namespace bubble
