/*
 * LoadSettings fills the static CompanySDKID values from JSON, and the helper methods turn their
 * arguments into strings for static calls through JavaBridge. StatisticsFor103 takes its id from
 * those statics at the moment of the call, so the settings must be loaded before it. The other
 * calls send what the caller passes or fixed values. Three queries return the bridge's text, and
 * only the user type is parsed from it.
 */
#include "services/CompanySDKHelper.h"

#include <charconv>
#include <exception>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "core/common/GameConfig.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "services/JavaBridge.h"

namespace bubble {
namespace {

// The type is checked before the conversion, so a bad entry ends in a log line and false instead
// of an exception, and `out` keeps its value. For an int entry, 12 is accepted but 12.0 and "12"
// are not.
template <class T>
bool Read(const nlohmann::json& root, const char* name, T& out) {
  auto it = root.find(name);
  bool ok = it != root.end() && (std::is_same_v<T, std::string> ? it->is_string() : it->is_number_integer());
  if (!ok) {
    engine::Log::Error("SDK settings ", CompanySDKID::kSettingsPath, ": entry ", name, " is missing or of the wrong type");
    return false;
  }
  out = it->template get<T>();
  return true;
}

}  // namespace

bool CompanySDKID::LoadSettings() {
  nlohmann::json root;
  try {
    root = engine::Resources::Shared().LoadJson(kSettingsPath);
  } catch (const std::exception& e) {
    engine::Log::Error("SDK settings ", kSettingsPath, " could not be read: ", e.what());
    return false;
  }
  // Without this check an array as root would be reported as ten missing entries instead of one
  // wrong file.
  if (!root.is_object()) {
    engine::Log::Error("SDK settings ", kSettingsPath, " is not a JSON object");
    return false;
  }
  bool ok = true;
  // &= evaluates its right side even when ok is already false, which && would not do. One bad
  // entry therefore does not stop the later ones: with only ProductKey missing, the other nine are
  // filled and the result is false.
  ok &= Read(root, "IDForOpenApp", IDForOpenApp);
  ok &= Read(root, "Cid", Cid);
  ok &= Read(root, "DataChannel", DataChannel);
  ok &= Read(root, "IDForProtocol19", IDForProtocol19);
  ok &= Read(root, "IDForProtocol45", IDForProtocol45);
  ok &= Read(root, "IDForProtocol103", IDForProtocol103);
  ok &= Read(root, "IDForProtocol105", IDForProtocol105);
  ok &= Read(root, "ProductKey", ProductKey);
  ok &= Read(root, "AccessKey", AccessKey);
  ok &= Read(root, "StatementHost", StatementHost);
  return ok;
}

void CompanySDKHelper::StatisticsForInit() { JavaBridge::CallStatic(kStatisticsClass, "init"); }

void CompanySDKHelper::SdkInit(bool enable) {
  JavaBridge::CallStatic(kStatisticsClass, "sdkInit", {enable ? "true" : "false"});
}

void CompanySDKHelper::BuyForInit(int funId, const std::string& cid, const std::string& productKey,
                                  const std::string& accessKey, bool isOldUserWithoutBuySDK) {
  JavaBridge::CallStatic(kBuySDKClass, "init",
                         {std::to_string(funId), cid, productKey, accessKey, isOldUserWithoutBuySDK ? "true" : "false"});
}

void CompanySDKHelper::CheckDebug() {
  // The flag is a compile-time constant, so a build without it makes neither bridge call.
  if (!GameConfig::debug_version) return;
  JavaBridge::CallStatic(kStatisticsClass, "setDebugMode", {"true"});
  JavaBridge::CallStatic(kBuySDKClass, "setDebugMode", {"true"});
}

void CompanySDKHelper::BuyForAFStaitistic(const std::string& name, const std::string& value,
                                          const std::string& eventType) {
  JavaBridge::CallStatic(kBuySDKClass, "afStatistic", {name, value, eventType});
}

std::string CompanySDKHelper::BuyForGetChannel() { return JavaBridge::CallStatic(kBuySDKClass, "getChannel"); }

int CompanySDKHelper::BuyForGetUserType() {
  const std::string answer = JavaBridge::CallStatic(kBuySDKClass, "getUserType");
  int type = -1;
  auto [end, ec] = std::from_chars(answer.data(), answer.data() + answer.size(), type);
  // The end check refuses trailing text, which from_chars alone would accept: "12" gives 12, but
  // "12a" gives -1. An empty answer, a leading space or a number too large for int gives -1 as
  // well.
  if (ec != std::errc() || end != answer.data() + answer.size()) return -1;
  return type;
}

std::string CompanySDKHelper::GetUserId() { return JavaBridge::CallStatic(kStatisticsClass, "getUserId"); }

void CompanySDKHelper::StatisticsFor103(int /*funID*/, const std::string& operationCode,
                                        const std::string& statisticsObject, const std::string& entrance,
                                        const std::string& tabId) {
  JavaBridge::CallStatic(kStatisticsClass, "uploadStatistics",
                         {std::to_string(CompanySDKID::IDForProtocol103), operationCode, statisticsObject, entrance, tabId});
}

// Uses the same native method and field order as StatisticsFor103, but the caller's id is sent.
void CompanySDKHelper::StatisticsForOpenApp(int funID, const std::string& operationCode,
                                            const std::string& statisticsObject, const std::string& entrance,
                                            const std::string& tabId) {
  JavaBridge::CallStatic(kStatisticsClass, "uploadStatistics",
                         {std::to_string(funID), operationCode, statisticsObject, entrance, tabId});
}

}  // namespace bubble
