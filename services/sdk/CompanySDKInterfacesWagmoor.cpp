#include "services/sdk/CompanySDKInterfacesWagmoor.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "engine/Log.h"
#include "services/JavaBridge.h"
#include "services/sdk/WagmoorSDK.h"

namespace bubble {
namespace {

using Value = JavaBridge::Value;
using Android = CompanySDKInterfacesWagmoor::Android;

constexpr const char* kUnknown = "-1";

std::string Call(const char* method, std::vector<Value> args = {}) {
  return JavaBridge::CallStatic(Android::kClass, method, std::move(args));
}

// A number the SDK answered; -1 (its own "unknown") for a missing, "-1" or unreadable answer.
double Number(const char* method) {
  const std::string answer = Call(method);
  if (answer.empty() || answer == kUnknown) return -1;
  if (std::optional<double> value = CompanySDKInterfacesWagmoor::ParseDecimal(answer)) return *value;
  engine::Log::Warning("Cash SDK ", method, " answered \"", answer, "\", which is no number; read as unknown");
  return -1;
}

std::string Text(const char* method) {
  std::string answer = Call(method);
  return answer == kUnknown ? std::string() : answer;
}

}  // namespace

std::optional<double> CompanySDKInterfacesWagmoor::ParseDecimal(const std::string& text) {
  double value = 0;
  const char* end = text.data() + text.size();
  auto [stop, ec] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
  if (text.empty() || ec != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

void Android::Init(const std::string& cid, const std::string& dataChannel, int idFor105, int userFrom,
                   const std::string& apiKey, const std::string& apiSecret, bool enableLog, bool testServer,
                   const std::string& apiKeyForUpload, const std::string& apiSecretForUpload) {
  Call("init", {cid, dataChannel, idFor105, userFrom, Value::Secret(apiKey), Value::Secret(apiSecret), enableLog,
                testServer, Value::Secret(apiKeyForUpload), Value::Secret(apiSecretForUpload)});
  didInit_ = true;
  WagmoorSDK::Init();
}

void Android::OpenDetail() { Call("openDetail"); }

void Android::OpenCashOut() { Call("openCashOut"); }

void Android::ShowSlot(int sceneID) { Call("showSlot", {sceneID}); }

bool Android::IsSDKReady() { return Call("isSDKReady") == "true"; }

void Android::UpdateUserInfo(const std::string& objName, const std::string& methodName) {
  Call("UpdateUserInfo", {objName, methodName});
}

double Android::GetCash() { return Number("GetCash"); }

int Android::GetCoin() {
  const std::string answer = Call("GetCoin");
  int coins = -1;
  auto [stop, ec] = std::from_chars(answer.data(), answer.data() + answer.size(), coins);
  if (answer.empty() || ec != std::errc() || stop != answer.data() + answer.size()) {
    if (!answer.empty()) engine::Log::Warning("Cash SDK GetCoin answered \"", answer, "\"; read as unknown");
    return -1;
  }
  return coins < 0 ? -1 : coins;
}

std::string Android::GetCurrencyFlag() { return Text("GetCurrencyFlag"); }

std::string Android::getCountry() { return Text("getCountry"); }

void Android::UpdateCurrencyInfo(const std::string& objName, const std::string& methodName) {
  Call("updateCurrencyInfo", {objName, methodName});
}

double Android::GetDollarCurrencyRate() { return Number("getDollarCurrencyRate"); }

double Android::GetScale() { return Number("getScale"); }

double Android::GetLocalCurrency() { return Number("getLocalCurrency"); }

void Android::LaunchEvent(int sequence, const std::string& objName, const std::string& methodName) {
  Call("launchEvent", {sequence, objName, methodName});
}

void Android::UploadWagmoorStatistics(int id, const std::string& sender, const std::string& tab, const std::string& pos,
                                      const std::string& associatedObj) {
  Call("uploadWagmoorStatistics", {id, sender, tab, pos, associatedObj});
}

}  // namespace bubble
