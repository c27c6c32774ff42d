/*
 * Sends requests to the native cash SDK and caches what it answers in the settings store. Register
 * files each request under an id and a method name of its own before the native call is made;
 * OnAnswer later matches the message to that entry, removes it and passes the result to the
 * handler for its kind. The handlers check the values, write the cache and only then run the
 * caller's action, so an action can use the getters at once. The getters read the store alone,
 * which keeps the last good values available when a refresh fails.
 */
#include "services/sdk/WagmoorSDK.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/common/KV.h"
#include "core/prefs/PrefsKeyDef.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "services/PersistentService.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/CompanySDKInterfacesWagmoor.h"

namespace bubble {
namespace {

using Android = CompanySDKInterfacesWagmoor::Android;

constexpr const char* kSuccess = "1";
constexpr const char* kNoReward = "0";
constexpr const char* kDollarTotal = "bubble_dollar_total";
// The tab id tells apart what caused an upload of the balance: "2" is the refresh at start-up, "3"
// the one after the game regains focus.
constexpr const char* kInitTab = "2";
constexpr const char* kFocusTab = "3";
constexpr const char* kProfileCash = "wagmoor_cash";
constexpr const char* kSuperDollar = "wagmoor_dollar";
// Texts the SDK hands over that the game shows or sends: longer ones are not taken.
constexpr std::size_t kMaxCountryLength = 8;
// Counted in bytes, not in visible characters: a "₹" in UTF-8 takes three of the eight.
constexpr std::size_t kMaxCurrencyFlagLength = 8;
constexpr int kEventStatisticsId = 1;

engine::SettingsStore& Store() { return engine::SettingsStore::Shared(); }

// The shortest decimal text that reads back as the same number.
std::string DecimalText(double value) {
  char out[64];
  auto [end, ec] = std::to_chars(out, out + sizeof out, value);
  return ec == std::errc() ? std::string(out, end) : std::string("0");
}

// A cached number; the fallback when absent or not a number (logged).
double CachedNumber(const char* key, double fallback) {
  const std::string text = Store().GetString(key, "");
  // An absent entry is normal before the first refresh and falls back silently; only a text that
  // cannot be parsed is logged.
  if (text.empty()) return fallback;
  if (std::optional<double> value = CompanySDKInterfacesWagmoor::ParseDecimal(text)) return *value;
  engine::Log::Warning("Cached ", key, " \"", text, "\" is not a number; ", fallback, " is used");
  return fallback;
}

// Positive cached factors only: a stored 0 would make every converted amount meaningless.
double CachedFactor(const char* key, double fallback) {
  const double value = CachedNumber(key, fallback);
  return value > 0 ? value : fallback;
}

// A zero or negative answer writes nothing, so the earlier factor stays: with 83.2 cached, an
// answered 0 leaves 83.2 in place.
void StoreFactor(const char* key, double value) {
  if (value > 0) Store().SetString(key, DecimalText(value));
}

// Upper case matters because the game compares the code exactly with names such as "US": an
// answered "us" is cached as "US", while "U1" is refused.
std::optional<std::string> CountryOf(const std::string& answer) {
  if (answer.empty() || answer.size() > kMaxCountryLength) return std::nullopt;
  std::string upper;
  for (char c : answer) {
    // The cast is needed because std::isalpha has undefined behaviour for a negative char, which a
    // non-ASCII byte can be.
    if (!std::isalpha(static_cast<unsigned char>(c))) return std::nullopt;
    upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return upper;
}

// A symbol is shown in rich texts: control characters and tag brackets are refused.
bool IsCurrencyFlag(const std::string& answer) {
  if (answer.empty() || answer.size() > kMaxCurrencyFlagLength) return false;
  for (char c : answer) {
    // Where char is signed, the bytes of "₹" are negative and would count as control characters
    // below; as unsigned values they are 0x80 or more and pass.
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || c == '<' || c == '>') return false;
  }
  return true;
}

// Keeps empty fields, so "a,,b" gives three and an empty text gives one. The views point into the
// caller's text, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t at = text.find(separator, start);
    fields.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return fields;
    start = at + 1;
  }
}

// "<event>,<type>,<amount>": the type a whole 4 or 5, the amount a decimal of 0 or more; the
// first field is not read.
std::optional<WagmoorSDK::RewardInCustomEvent> ParseReward(const std::string& answer) {
  using Reward = WagmoorSDK::RewardInCustomEvent;
  const std::vector<std::string_view> fields = Split(answer, ',');
  // Further fields after the third are ignored, so a longer answer is still accepted.
  if (fields.size() < 3) return std::nullopt;
  int type = 0;
  const std::string_view typeText = fields[1];
  auto [stop, ec] = std::from_chars(typeText.data(), typeText.data() + typeText.size(), type);
  // The whole field has to be a number: in "22,4x,0.50" the parse stops at the "x", short of the
  // end, and the reward is refused.
  if (typeText.empty() || ec != std::errc() || stop != typeText.data() + typeText.size()) return std::nullopt;
  if (type != Reward::RewardTypeCash && type != Reward::RewardTypeCoin) return std::nullopt;
  const std::string amount(fields[2]);
  const std::optional<double> value = CompanySDKInterfacesWagmoor::ParseDecimal(amount);
  if (!value || *value < 0) return std::nullopt;
  // The amount is checked as a number but kept as its original text, so "0.50" reaches the dialog
  // with its trailing zero.
  return Reward{type, amount};
}

}  // namespace

WagmoorSDK& WagmoorSDK::Instance() {
  // Created on first use. The destructor clears the pointer, so a call after the object was
  // destroyed makes a new one instead of using a dangling pointer.
  if (!instance_) instance_ = MakePersistentService<WagmoorSDK>(kObjectName);
  return *instance_;
}

WagmoorSDK::~WagmoorSDK() {
  // The comparison keeps the end of some other instance from clearing the pointer to the current
  // one.
  if (instance_ == this) instance_ = nullptr;
}

// ---------------------------------------------------------------------------------------------
// Requests.

std::string WagmoorSDK::Register(Pending pending, int& id) {
  // Indexed by the numeric value of Kind, so this order must match the enum's; a new kind needs
  // its name here as well.
  static constexpr const char* kMethods[] = {kOnUpdateUserInfoFinish, kOnUpdateCurrencyInfoFinish, kOnLaunchEventFinish};
  id = mNextRequest++;
  // The id makes the method name unique, so two refreshes under way at once each get their own
  // answer. The kind has to be read here, before `pending` is moved into the map.
  const std::string method =
      std::string(kMethods[static_cast<int>(pending.kind)]) + kRequestMark + std::to_string(id);
  // The entry and its listener exist before the caller contacts the SDK, so even an answer that
  // comes during the native call finds its request.
  mPending.emplace(id, std::move(pending));
  ListenMessage(method, [this, id, method](const std::string& result) { OnAnswer(id, method, result); });
  if (!gameObject()) engine::Log::Warning("WagmoorSDK has no object in a running world; ", method, " cannot be answered");
  return method;
}

void WagmoorSDK::Init() {
  WagmoorSDK& sdk = Instance();
  // The two refreshes are independent: the currency is requested whether or not the user info
  // succeeds, and the balance is uploaded only after a successful user-info answer.
  auto start = [] {
    UpdateUserInfo([](bool success) {
      if (success) UploadDollarTotal(kInitTab);
    });
    UpdateCurrencyInfo({});
  };
  // The delay needs an object to run on; without one the requests go out at once.
  if (sdk.gameObject()) sdk.Invoke("Init", kInitDelaySeconds, start);
  else start();
}

int WagmoorSDK::UpdateUserInfo(FinishAction action) {
  int id = 0;
  const std::string method = Instance().Register({Kind::UserInfo, std::move(action), {}}, id);
  Android::UpdateUserInfo(kObjectName, method);
  return id;
}

int WagmoorSDK::UpdateCurrencyInfo(FinishAction action) {
  int id = 0;
  const std::string method = Instance().Register({Kind::CurrencyInfo, std::move(action), {}}, id);
  Android::UpdateCurrencyInfo(kObjectName, method);
  return id;
}

int WagmoorSDK::LaunchEvent(int sequence, LaunchEventAction action) {
  // Sent for each launch before the request is registered, so it counts launches whatever their
  // answer turns out to be.
  Android::UploadWagmoorStatistics(kEventStatisticsId, "", "", "", "");
  int id = 0;
  const std::string method = Instance().Register({Kind::LaunchEvent, {}, std::move(action)}, id);
  Android::LaunchEvent(sequence, kObjectName, method);
  return id;
}

// Sends the cached balance and symbol, so it belongs after a refresh has written them; the callers
// here run it from a finished UpdateUserInfo.
void WagmoorSDK::UploadDollarTotal(const char* tabId) {
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, kDollarTotal, GetCashText(), GetCurrencyFlag(),
                                     tabId);
}

// ---------------------------------------------------------------------------------------------
// Answers.

void WagmoorSDK::OnAnswer(int id, const std::string& method, const std::string& result) {
  // An id is looked up once and then erased, so a second message for the same request cannot run
  // its action or grant its reward again.
  auto it = mPending.find(id);
  if (it == mPending.end()) {
    engine::Log::Warning("A repeated answer \"", result, "\" to ", method, " is dropped");
    return;
  }
  // Taken off the list first: the action may ask again, and this request is answered.
  Pending pending = std::move(it->second);
  mPending.erase(it);
  switch (pending.kind) {
    case Kind::UserInfo: OnUpdateUserInfoFinish(result, pending.finish); break;
    case Kind::CurrencyInfo: OnUpdateCurrencyInfoFinish(result, pending.finish); break;
    case Kind::LaunchEvent: OnLaunchEventFinish(result, pending.launch); break;
  }
}

void WagmoorSDK::OnUpdateUserInfoFinish(const std::string& result, const FinishAction& action) {
  engine::Log::Info("OnUpdateUserInfoFinish ", result);
  bool success = false;
  bool cashChanged = false;
  // Read before anything is stored, because it serves both as the value to compare with and as the
  // balance reported when the refresh fails.
  const double before = CachedNumber(PrefsKeyDef::WAGMOORSDK_LOCALWAGMOORCASH, 0);
  double cash = before;
  if (result == kSuccess) {
    // The balance alone decides success. A negative one keeps the cached cash and reports failure,
    // yet the coins, country and symbol below are still taken if they pass their own checks.
    if (const double answered = Android::GetCash(); answered >= 0) {
      Store().SetString(PrefsKeyDef::WAGMOORSDK_LOCALWAGMOORCASH, DecimalText(answered));
      cashChanged = answered != before;
      cash = answered;
      success = true;
    } else {
      engine::Log::Warning("The cash SDK reported its user info without a cash balance; the cached ", before,
                           " is kept");
    }
    if (const int coin = Android::GetCoin(); coin >= 0) Store().SetInt(PrefsKeyDef::WAGMOORSDK_LOCALWAGMOORCOIN, coin);
    const std::string countryAnswer = Android::getCountry();
    if (std::optional<std::string> country = CountryOf(countryAnswer))
      Store().SetString(PrefsKeyDef::WAGMOORSDK_LOCALWAGMOORCOUNTRY, *country);
    else if (!countryAnswer.empty())
      engine::Log::Warning("The cash SDK's country \"", countryAnswer, "\" is not a country code; not cached");
    const std::string flag = Android::GetCurrencyFlag();
    if (IsCurrencyFlag(flag)) Store().SetString(PrefsKeyDef::WAGMOORSDK_LOCALWAGMOORCURRENCYFLAG, flag);
    else if (!flag.empty()) engine::Log::Warning("The cash SDK's currency symbol is not usable; not cached");
  } else {
    engine::Log::Warning("The cash SDK's user-info refresh failed (answer \"", result,
                         "\"); the cached values are kept");
  }
  // Runs after the cache is written, so UploadDollarTotal, called from such an action, sends the
  // new balance.
  if (action) action(success);
  // The profile is sent only when the balance differs from the cached one; the super property that
  // follows is registered after every answer, changed or not.
  if (cashChanged) GameSensorsDataHelper::ProfileSet({KV::New(kProfileCash, cash)});
  // The last known balance stays in the analytics when a refresh fails.
  GameSensorsDataHelper::RegisterSuperProperties({KV::New(kSuperDollar, cash)});
}

void WagmoorSDK::OnUpdateCurrencyInfoFinish(const std::string& result, const FinishAction& action) {
  engine::Log::Info("OnUpdateCurrencyInfoFinish ", result);
  bool success = false;
  if (result == kSuccess) {
    const double rate = Android::GetDollarCurrencyRate();
    // Only the dollar rate decides success; scale and local currency are stored or skipped
    // separately.
    success = rate > 0;
    if (!success) engine::Log::Warning("The cash SDK reported its currency without a dollar rate; the cached one is kept");
    StoreFactor(PrefsKeyDef::WAGMOORSDK_KEYLOCALWAGMOORDOLLARCURRENCYRATE, rate);
    StoreFactor(PrefsKeyDef::WAGMOORSDK_KEYLOCALWAGMOORSCALE, Android::GetScale());
    StoreFactor(PrefsKeyDef::WAGMOORSDK_KEYLOCALWAGMOORLOCALCURRENCY, Android::GetLocalCurrency());
    // Logs what the getters now return, so a factor that was refused appears with its earlier
    // cached value or the default.
    engine::Log::Info("Cash currency: dollar rate ", GetDollarCurrencyRate(), ", scale ", GetScale(),
                      ", local currency ", GetLocalCurrency());
  } else {
    engine::Log::Warning("The cash SDK's currency refresh failed (answer \"", result, "\"); the cached rates are kept");
  }
  if (action) action(success);
}

void WagmoorSDK::OnLaunchEventFinish(const std::string& result, const LaunchEventAction& action) {
  engine::Log::Info("OnLaunchEventFinish ", result);
  std::optional<RewardInCustomEvent> reward;
  // "0" is the regular answer for no reward and is not an error. A malformed answer is logged, but
  // the action sees the same thing in both cases: false and a default reward.
  if (result != kNoReward) {
    reward = ParseReward(result);
    if (!reward) engine::Log::Error("The cash SDK's reward answer \"", result, "\" is malformed; no reward");
  }
  if (action) action(reward.has_value(), reward.value_or(RewardInCustomEvent{}));
}

// ---------------------------------------------------------------------------------------------
// The cache.

float WagmoorSDK::GetCash(float defaultValue) {
  // The cache holds a double and callers get a float, so 0.1 comes back as about 0.1000000015.
  return static_cast<float>(CachedNumber(PrefsKeyDef::WAGMOORSDK_LOCALWAGMOORCASH, defaultValue));
}

// Avoids the float of GetCash: a cached 0.1 is uploaded as "0.1" without the digits that narrowing
// would add.
std::string WagmoorSDK::GetCashText() { return DecimalText(CachedNumber(PrefsKeyDef::WAGMOORSDK_LOCALWAGMOORCASH, 0)); }

int WagmoorSDK::GetCoin(int defaultValue) { return Store().GetInt(PrefsKeyDef::WAGMOORSDK_LOCALWAGMOORCOIN, defaultValue); }

std::string WagmoorSDK::GetCountry(const std::string& defaultValue) {
  const std::string country = Store().GetString(PrefsKeyDef::WAGMOORSDK_LOCALWAGMOORCOUNTRY, "");
  // An empty stored text counts as absent, so the default covers both cases; the currency symbol
  // below works the same way.
  return country.empty() ? defaultValue : country;
}

std::string WagmoorSDK::GetCurrencyFlag(const std::string& defaultValue) {
  const std::string flag = Store().GetString(PrefsKeyDef::WAGMOORSDK_LOCALWAGMOORCURRENCYFLAG, "");
  return flag.empty() ? defaultValue : flag;
}

float WagmoorSDK::GetDollarCurrencyRate(float defaultValue) {
  // A cached factor that is zero, negative or unreadable gives way to the default, so a positive
  // default guarantees a positive result.
  return static_cast<float>(CachedFactor(PrefsKeyDef::WAGMOORSDK_KEYLOCALWAGMOORDOLLARCURRENCYRATE, defaultValue));
}

float WagmoorSDK::GetScale(float defaultValue) {
  return static_cast<float>(CachedFactor(PrefsKeyDef::WAGMOORSDK_KEYLOCALWAGMOORSCALE, defaultValue));
}

float WagmoorSDK::GetLocalCurrency(float defaultValue) {
  return static_cast<float>(CachedFactor(PrefsKeyDef::WAGMOORSDK_KEYLOCALWAGMOORLOCALCURRENCY, defaultValue));
}

// ---------------------------------------------------------------------------------------------
// Pages and focus.

namespace {

void AfterPage(const char* page, const std::function<void()>& onWagmoorExit) {
  if (!onWagmoorExit) {
    engine::Log::Warning("The cash SDK's ", page, " page was opened without an exit action");
    return;
  }
  // Runs as soon as the native call has returned. Nothing here waits for the page to close, so the
  // action must not assume that the player has left it.
  onWagmoorExit();
}

}  // namespace

void WagmoorSDK::ShowSlot(int sceneID, const std::function<void()>& onWagmoorExit) {
  Android::ShowSlot(sceneID);
  AfterPage("slot", onWagmoorExit);
}

void WagmoorSDK::OpenDetail(const std::function<void()>& onWagmoorExit) {
  Android::OpenDetail();
  AfterPage("detail", onWagmoorExit);
}

void WagmoorSDK::OpenCashOut(const std::function<void()>& onWagmoorExit) {
  Android::OpenCashOut();
  AfterPage("cash-out", onWagmoorExit);
}

void WagmoorSDK::OnApplicationFocus(bool hasFocus) {
  // Losing focus ends here without asking the SDK. On regaining it, a refresh picks up a balance
  // that changed in the meantime, provided the SDK is ready.
  if (!hasFocus || !Android::IsSDKReady()) return;
  UpdateUserInfo([](bool success) {
    if (success) UploadDollarTotal(kFocusTab);
  });
}

}  // namespace bubble
