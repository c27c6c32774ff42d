#pragma once
// Plays, on this machine, the maker's closed native SDKs that answer the game: the attribution
// SDK's user type (the cash feature's gate), the cash-reward SDK (readiness, balance, country,
// currency, event rewards and the answers that come later as messages) and the re-engagement
// dialog's entry flag. Nothing is paid: the balance is a number of this run.
//
// What it answers is a script: set by a test, or read at start-up from "NativeStandIn.json" in
// the user's data folder (~/.local/share/bubble/), for example
//   {"userType": 1, "cashSdk": "late", "lateSeconds": 3, "cash": 7.5, "country": "BR",
//    "currencyFlag": "R$", "enteredByRecommenDialog": true}
// "userType" -1 (the default) hides the cash feature. "cashSdk" is how the cash SDK behaves:
//   "on"         ready; every request answered well in the next frame (the default),
//   "off"        not ready; requests are never answered,
//   "late"       ready; answers come "lateSeconds" after the request,
//   "twice"      ready; every answer is delivered twice,
//   "failing"    ready; every request fails ("-1" for refreshes, "0" for an event's reward),
//   "malformed"  ready; answers and values the game cannot read ("1" with "12,5x" as the cash,
//                an event answer with two fields).
// An event pays coinsPerEvent coins for the coin events (1 and 26), else cashPerEvent cash.
//
// Ownership: a component on its own object "NativeSdkStandIn", kept across scene loads; it answers
// for its classes through JavaBridge from Install until it is destroyed. Main thread only.

#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "services/JavaBridge.h"

namespace engine {
class World;
}

namespace bubble {

class NativeSdkStandIn : public engine::Component {
 public:
  static constexpr const char* kObjectName = "NativeSdkStandIn";
  static constexpr const char* kScriptFileName = "NativeStandIn.json";

  struct Script {
    enum class CashSdk { On, Off, Late, Twice, Failing, Malformed };

    int userType = -1;
    CashSdk cashSdk = CashSdk::On;
    double lateSeconds = 3.0;
    double cash = 0.0;
    int coin = 0;
    std::string country = "US";
    std::string currencyFlag = "$";
    double dollarRate = 1.0;
    double scale = 1.0;
    double localCurrency = 1.0;
    double cashPerEvent = 0.5;
    int coinsPerEvent = 100;
    /// The game was opened through the re-engagement dialog; read (and cleared) once.
    bool enteredByRecommenDialog = false;
  };

  /// A script from its JSON form; an entry of the wrong type or an unknown "cashSdk" is logged by
  /// name and keeps its default.
  static Script ParseScript(const nlohmann::json& json);
  /// The script of a file; the defaults when it does not exist, and (logged) when it cannot be
  /// read as a JSON object.
  static Script LoadScript(const std::filesystem::path& file);
  /// The usual script file in the persistent data folder (empty when there is none).
  static std::filesystem::path DefaultScriptPath();

  /// Makes the stand-in in `world` and lets it answer from now on.
  static NativeSdkStandIn* Install(engine::World& world, Script script);

  /// What it answers; a test may change it between requests.
  Script script;

  ~NativeSdkStandIn() override;

 private:
  std::optional<std::string> AnswerAttribution(const JavaBridge::Call& call);
  std::optional<std::string> AnswerCashSdk(const JavaBridge::Call& call);
  std::optional<std::string> AnswerRecommenDialog(const JavaBridge::Call& call);
  /// Sends the answer of a request to the object and method it named, as the script says.
  void Answer(const std::string& objectName, const std::string& method, const std::string& good,
              const std::string& failed, const std::string& malformed);
  std::string LaunchEventAnswer(int sequence);
  bool malformed() const { return script.cashSdk == Script::CashSdk::Malformed; }

  int mAnswers = 0;
};

}  // namespace bubble
