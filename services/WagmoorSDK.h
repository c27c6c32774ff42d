#pragma once
// The cached values of the cash-reward SDK and the request that refreshes them.
// interim: no SDK answers yet: a refresh reports failure at once and the cached values are the
// defaults; the bridge calls and their completions come with the cash-reward work.

#include <functional>
#include <string>

namespace bubble {

class WagmoorSDK {
 public:
  static constexpr const char* kDefaultCurrencyFlag = "$";
  static constexpr const char* kDefaultCountry = "US";

  /// Asks for fresh cash data and calls back once with success; the callback may be empty.
  static void UpdateUserInfo(const std::function<void(bool success)>& callback);
  static float GetCash() { return 0.f; }
  static std::string GetCurrencyFlag() { return kDefaultCurrencyFlag; }
  static std::string GetCountry() { return kDefaultCountry; }
};

}  // namespace bubble
