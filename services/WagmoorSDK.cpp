#include "services/WagmoorSDK.h"

#include <cstdlib>

#include "core/prefs/PrefsKeyDef.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"

namespace bubble {
namespace {

// A cached number is decimal text; anything else reads as the fallback, logged.
float CachedNumber(const char* key, float fallback) {
  const std::string text = engine::SettingsStore::Shared().GetString(key, "");
  if (text.empty()) return fallback;
  char* end = nullptr;
  const float value = std::strtof(text.c_str(), &end);
  if (end != text.c_str() + text.size()) {
    engine::Log::Warning("Cached ", key, " is not a number; ", fallback, " is used");
    return fallback;
  }
  return value;
}

}  // namespace

void WagmoorSDK::UpdateUserInfo(const std::function<void(bool success)>& callback) {
  // Nothing can be refreshed without the SDK; saying so keeps callers from waiting.
  if (callback) callback(false);
}

void WagmoorSDK::UpdateCurrencyInfo(const std::function<void(bool success)>& callback) {
  if (callback) callback(false);
}

float WagmoorSDK::GetCash() { return CachedNumber(PrefsKeyDef::WAGMOORSDK_LOCALWAGMOORCASH, 0.f); }

std::string WagmoorSDK::GetCurrencyFlag() {
  const std::string flag =
      engine::SettingsStore::Shared().GetString(PrefsKeyDef::WAGMOORSDK_LOCALWAGMOORCURRENCYFLAG, kDefaultCurrencyFlag);
  return flag.empty() ? kDefaultCurrencyFlag : flag;
}

float WagmoorSDK::GetDollarCurrencyRate() {
  const float rate = CachedNumber(PrefsKeyDef::WAGMOORSDK_KEYLOCALWAGMOORDOLLARCURRENCYRATE, 1.f);
  return rate > 0.f ? rate : 1.f;  // a rate of 0 or less would make every balance meaningless
}

}  // namespace bubble
