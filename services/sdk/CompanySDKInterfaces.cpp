#include "services/sdk/CompanySDKInterfaces.h"

#include <charconv>

#include "services/JavaBridge.h"

namespace bubble {
namespace {

using Value = JavaBridge::Value;

std::string Call(const char* javaClass, const char* method, std::vector<Value> args = {}) {
  return JavaBridge::CallStatic(javaClass, method, std::move(args));
}

}  // namespace

// --- statistics ---

void CompanySDKInterfaces::Statistics::Init() {
  Call(kClass, "init");
  initialised_ = true;
}

void CompanySDKInterfaces::Statistics::Upload19Statistics(bool isNewUser, const std::string& channel) {
  Call(kClass, "upload19Statistics", {isNewUser, channel});
}

void CompanySDKInterfaces::Statistics::Upload103Statistics(int funID, const std::string& operationCode,
                                                           const std::string& statisticsObject,
                                                           const std::string& tabId, const std::string& entrance) {
  Call(kClass, "upload103Statistics", {funID, operationCode, statisticsObject, tabId, entrance});
}

void CompanySDKInterfaces::Statistics::Upload105Statistics(int funID, const std::string& operationCode,
                                                           const std::string& statisticsObject,
                                                           const std::string& tabId, const std::string& entrance,
                                                           const std::string& relatedObject, const std::string& adid) {
  Call(kClass, "upload105Statistics", {funID, operationCode, statisticsObject, tabId, entrance, relatedObject, adid});
}

void CompanySDKInterfaces::Statistics::Upload59Statistics(const std::string& funID, const std::string& statisticsObject,
                                                          const std::string& operationCode, int result,
                                                          const std::string& entrance, const std::string& position,
                                                          const std::string& assObj, const std::string& remarks,
                                                          const std::string& orderType, const std::string& tab) {
  Call(kClass, "upload59Statistics",
       {funID, statisticsObject, operationCode, result, entrance, position, assObj, remarks, orderType, tab});
}

void CompanySDKInterfaces::Statistics::EnableLog(bool enable) { Call(kClass, "enableLog", {enable}); }

std::string CompanySDKInterfaces::Statistics::GetUserId() {
  return Call(kUserIdClass, "getUserId", {Value::CurrentActivity()});
}

// --- A/B tests ---

void CompanySDKInterfaces::ABTest::Init(int cid, int cid2) { Call(kClass, "init", {cid, cid2}); }

void CompanySDKInterfaces::ABTest::Fectch(const std::string& callbackObjectName, const std::string& callbackMethodName,
                                          const std::vector<int>& sids, int userType, const std::string& channel) {
  Call(kClass, "fectch", {callbackObjectName, callbackMethodName, Value(sids), userType, channel});
}

bool CompanySDKInterfaces::ABTest::ContainsKey(const std::string& key) {
  return Call(kClass, "containsKey", {key}) == "true";
}

std::string CompanySDKInterfaces::ABTest::GetStringCfgValue(const std::string& key) {
  return Call(kClass, "getStringCfgValue", {key});
}

void CompanySDKInterfaces::ABTest::EnableLog(bool enable) { Call(kClass, "enableLog", {enable}); }

// --- attribution ---

void CompanySDKInterfaces::BuySDK::Init(int funId, const std::string& cid, const std::string& productKey,
                                        const std::string& accessKey, bool isOldUserWithoutBuySDK) {
  Call(kClass, "init",
       {funId, cid, Value::Secret(productKey), Value::Secret(accessKey), isOldUserWithoutBuySDK});
}

void CompanySDKInterfaces::BuySDK::AfStaitistic(const std::string& name, const std::string& value,
                                                const std::string& eventType) {
  Call(kClass, "afStaitistic", {name, value, eventType});
}

std::string CompanySDKInterfaces::BuySDK::GetChannel() { return Call(kClass, "getChannel"); }

int CompanySDKInterfaces::BuySDK::GetUserType() {
  const std::string answer = Call(kClass, "getUserType");
  int type = -1;
  auto [end, ec] = std::from_chars(answer.data(), answer.data() + answer.size(), type);
  if (ec != std::errc() || end != answer.data() + answer.size()) return -1;
  return type;
}

void CompanySDKInterfaces::BuySDK::SetDebugMode() { Call(kClass, "SetDebugMode"); }

void CompanySDKInterfaces::BuySDK::SetAFDebugLog(bool enable) { Call(kClass, "setAFDebugLog", {enable}); }

}  // namespace bubble
