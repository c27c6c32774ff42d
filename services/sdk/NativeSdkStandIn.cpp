/*
 * Loads a script of prepared answers and gives them to calls made through JavaBridge for three
 * Java classes. Install ties the component's answer methods to those classes and the destructor
 * unties them. A query gets its value as the returned text, while a request that names an object
 * and a method is answered by a message posted to them. The script is also the running state:
 * event rewards raise its balances, and reading the dialog flag clears it.
 */
#include "services/sdk/NativeSdkStandIn.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/AppFolders.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "services/sdk/CompanySDKInterfaces.h"
#include "services/sdk/CompanySDKInterfacesWagmoor.h"
#include "services/sdk/HalvikRecommenDialogInterfaces.h"
#include "services/sdk/WagmoorHelper.h"
#include "services/sdk/WagmoorSDK.h"

namespace bubble {
namespace {

using CashSdk = NativeSdkStandIn::Script::CashSdk;

// Install registers these three classes and the destructor clears them, so a class added to one
// must be added to the other.
constexpr const char* kCashClass = CompanySDKInterfacesWagmoor::Android::kClass;
constexpr const char* kAttributionClass = CompanySDKInterfaces::BuySDK::kClass;
constexpr const char* kRecommenDialogClass = HalvikRecommenDialogInterfaces::kClass;

// The script's spellings of the modes. They are compared exactly, so "On" would be unknown.
constexpr struct {
  const char* name;
  CashSdk value;
} kModes[] = {{"on", CashSdk::On},           {"off", CashSdk::Off},         {"late", CashSdk::Late},
              {"twice", CashSdk::Twice},     {"failing", CashSdk::Failing}, {"malformed", CashSdk::Malformed}};

// Two decimals, as in 7.5 to "7.50". A number too long for the buffer is cut at 63 characters.
std::string Amount(double value) {
  char out[64];
  std::snprintf(out, sizeof out, "%.2f", value);
  return out;
}

// Six significant digits without trailing zeros: 1.0 gives "1" and 5.4321987 gives "5.4322". A
// large value turns to exponent form, 1234567 to "1.23457e+06".
std::string Decimal(double value) {
  char out[64];
  std::snprintf(out, sizeof out, "%g", value);
  return out;
}

// Leaves `out` untouched when the key is absent or the conversion throws, so whatever it held
// before the call is the default, and one bad entry does not stop the rest. Numbers convert
// between kinds without an error: 2.7 read into an int gives 2.
template <class T>
void Read(const nlohmann::json& json, const char* name, T& out) {
  auto it = json.find(name);
  if (it == json.end()) return;
  try {
    out = it->get<T>();
  } catch (const std::exception&) {
    engine::Log::Error("Native stand-in script: \"", name, "\" has the wrong type; the default is kept");
  }
}

}  // namespace

NativeSdkStandIn::Script NativeSdkStandIn::ParseScript(const nlohmann::json& json) {
  Script s;
  if (!json.is_object()) {
    engine::Log::Error("Native stand-in script is not a JSON object; the defaults are used");
    return s;
  }
  Read(json, "userType", s.userType);
  Read(json, "lateSeconds", s.lateSeconds);
  Read(json, "cash", s.cash);
  Read(json, "coin", s.coin);
  Read(json, "country", s.country);
  Read(json, "currencyFlag", s.currencyFlag);
  Read(json, "dollarRate", s.dollarRate);
  Read(json, "scale", s.scale);
  Read(json, "localCurrency", s.localCurrency);
  Read(json, "cashPerEvent", s.cashPerEvent);
  Read(json, "coinsPerEvent", s.coinsPerEvent);
  Read(json, "enteredByRecommenDialog", s.enteredByRecommenDialog);
  // Read as text first. A missing or wrongly typed entry leaves it empty, which skips the look-up
  // and keeps the default without a second message.
  std::string mode;
  Read(json, "cashSdk", mode);
  if (!mode.empty()) {
    bool known = false;
    for (const auto& m : kModes)
      if (mode == m.name) s.cashSdk = m.value, known = true;
    if (!known) engine::Log::Error("Native stand-in script: \"cashSdk\" \"", mode, "\" is unknown; \"on\" is used");
  }
  // The negated test also catches NaN, for which every comparison is false: both -2 and NaN become
  // 0.
  if (!(s.lateSeconds >= 0)) s.lateSeconds = 0;
  return s;
}

NativeSdkStandIn::Script NativeSdkStandIn::LoadScript(const std::filesystem::path& file) {
  std::error_code ec;
  if (file.empty() || !std::filesystem::exists(file, ec)) return {};
  std::ifstream in(file);
  try {
    // Bad syntax throws and ends in the defaults below. A root that parses but is not an object
    // does not throw; ParseScript deals with it.
    const nlohmann::json json = nlohmann::json::parse(in);
    engine::Log::Info("The native SDKs answer as ", file.string(), " says");
    return ParseScript(json);
  } catch (const std::exception& e) {
    engine::Log::Error("Native stand-in script ", file.string(), " cannot be read (", e.what(),
                       "); the defaults are used");
    return {};
  }
}

std::filesystem::path NativeSdkStandIn::DefaultScriptPath() {
  const std::filesystem::path data = engine::AppFolders::PersistentDataPath();
  return data.empty() ? std::filesystem::path() : data / kScriptFileName;
}

// The script is stored before the classes are registered, so the first call already sees it. The
// registered functions hold the bare component pointer, which is why the destructor has to
// withdraw them. The world's object keeps the component; the caller gets a pointer to use, not to
// delete.
NativeSdkStandIn* NativeSdkStandIn::Install(engine::World& world, Script script) {
  engine::GameObject* object = world.CreateObject(kObjectName);
  world.DontDestroyOnLoad(object);
  auto* standIn = object->AddComponent<NativeSdkStandIn>();
  standIn->script = std::move(script);
  JavaBridge::SetNativeSide(kAttributionClass, [standIn](const JavaBridge::Call& c) { return standIn->AnswerAttribution(c); });
  JavaBridge::SetNativeSide(kCashClass, [standIn](const JavaBridge::Call& c) { return standIn->AnswerCashSdk(c); });
  JavaBridge::SetNativeSide(kRecommenDialogClass,
                            [standIn](const JavaBridge::Call& c) { return standIn->AnswerRecommenDialog(c); });
  return standIn;
}

NativeSdkStandIn::~NativeSdkStandIn() {
  for (const char* cls : {kAttributionClass, kCashClass, kRecommenDialogClass}) JavaBridge::SetNativeSide(cls, {});
}

// An empty optional means that there is no value for this call, here for every method but the one
// handled.
std::optional<std::string> NativeSdkStandIn::AnswerAttribution(const JavaBridge::Call& call) {
  if (call.method == "getUserType") return std::to_string(script.userType);
  return std::nullopt;
}

std::optional<std::string> NativeSdkStandIn::AnswerRecommenDialog(const JavaBridge::Call& call) {
  if (call.method != "GetEnterGameByRecommenDialogFlagAndConsumeIt") return std::nullopt;
  // Copied before the flag is cleared: a set flag gives "true" once, then "false" until the script
  // is changed.
  const bool entered = script.enteredByRecommenDialog;
  script.enteredByRecommenDialog = false;
  return entered ? "true" : "false";
}

// Queries return their text directly. Requests run through the second chain of tests and return no
// value, as their answer travels by Answer.
std::optional<std::string> NativeSdkStandIn::AnswerCashSdk(const JavaBridge::Call& call) {
  const std::string& m = call.method;
  // An argument the call did not bring reads as empty text instead of indexing past the end.
  auto arg = [&](std::size_t i) { return i < call.args.size() ? call.args[i] : std::string(); };
  // Only Off is not ready. The balance and currency queries below still answer in that mode.
  if (m == "isSDKReady") return script.cashSdk == CashSdk::Off ? "false" : "true";
  if (m == "GetCash") return malformed() ? "12,5x" : Amount(script.cash);
  if (m == "GetCoin") return malformed() ? "lots" : std::to_string(script.coin);
  if (m == "getCountry") return malformed() ? "-1" : script.country;
  if (m == "GetCurrencyFlag") return malformed() ? "" : script.currencyFlag;
  if (m == "getDollarCurrencyRate") return malformed() ? "fast" : Decimal(script.dollarRate);
  if (m == "getScale") return Decimal(script.scale);
  if (m == "getLocalCurrency") return Decimal(script.localCurrency);
  if (m == "UpdateUserInfo" || m == "updateCurrencyInfo") {
    // The malformed answer is "1", the same as the good one: the refresh seems to succeed, and the
    // unreadable part is what the queries return afterwards.
    Answer(arg(0), arg(1), "1", "-1", "1");
  } else if (m == "launchEvent") {
    int sequence = 0;
    try {
      // Text without a leading number, or one out of range, throws and leaves the sequence at 0.
      sequence = std::stoi(arg(0));
    } catch (const std::exception&) {
    }
    // LaunchEventAnswer changes the balance, so it is called only in modes that pay. Twice adds
    // the reward once and sends the same text two times; Late adds it now although the message
    // waits. The malformed text has two fields instead of three, "26,4" for sequence 26.
    const bool pays = script.cashSdk != CashSdk::Off && script.cashSdk != CashSdk::Failing && !malformed();
    Answer(arg(1), arg(2), pays ? LaunchEventAnswer(sequence) : "0", "0", std::to_string(sequence) + ",4");
  } else if (m == "showSlot" || m == "openDetail" || m == "openCashOut") {
    engine::Log::Info("The cash SDK's ", m, " page would open here; it does not exist on this machine");
  }
  return std::nullopt;
}

// Books the reward and describes it as sequence, reward type and amount. With the default script,
// a coin event takes the coins from 0 to 100 and its text ends in ",100"; another event takes the
// cash from 0 to 0.5 and ends in ",0.50".
std::string NativeSdkStandIn::LaunchEventAnswer(int sequence) {
  using Reward = WagmoorSDK::RewardInCustomEvent;
  const bool coins = sequence == WagmoorHelper::kEventCapped || sequence == WagmoorHelper::kEventCoin;
  if (coins) {
    script.coin += script.coinsPerEvent;
    return std::to_string(sequence) + "," + std::to_string(Reward::RewardTypeCoin) + "," +
           std::to_string(script.coinsPerEvent);
  }
  script.cash += script.cashPerEvent;
  return std::to_string(sequence) + "," + std::to_string(Reward::RewardTypeCash) + "," + Amount(script.cashPerEvent);
}

void NativeSdkStandIn::Answer(const std::string& objectName, const std::string& method, const std::string& good,
                              const std::string& failed, const std::string& malformedAnswer) {
  engine::GameObject* self = gameObject();
  // Off leaves here without a message; its case below only completes the switch.
  if (!self || script.cashSdk == CashSdk::Off) return;
  engine::World& world = self->world();
  switch (script.cashSdk) {
    case CashSdk::Off: break;
    case CashSdk::On: world.PostMessage(objectName, method, good); break;
    case CashSdk::Twice:
      world.PostMessage(objectName, method, good);
      world.PostMessage(objectName, method, good);
      break;
    case CashSdk::Failing: world.PostMessage(objectName, method, failed); break;
    case CashSdk::Malformed: world.PostMessage(objectName, method, malformedAnswer); break;
    case CashSdk::Late:
      // The counter gives each delayed answer its own name, "answer1", then "answer2", so that
      // several can wait side by side. The texts are captured by value because the references
      // passed in may be gone when the delay ends.
      Invoke("answer" + std::to_string(++mAnswers), script.lateSeconds,
             [&world, objectName, method, good] { world.PostMessage(objectName, method, good); });
      break;
  }
}

}  // namespace bubble
