/*
 * Forwards the game's calls to the static functions of CompanySDKInterfaces, filling in the
 * function ids from CompanySDKID and putting arguments into the order those functions take.
 * Operation codes are checked against the catalogue on the way, but an unknown one does not stop
 * the record. The ids are read at each call, so CompanySDKID::LoadSettings has to run before the
 * first upload. Session start goes to CompanySDK instead.
 */
#include "services/sdk/CompanySDKHelper.h"

#include "engine/Log.h"
#include "core/common/GameConfig.h"
#include "services/sdk/CompanySDK.h"
#include "services/sdk/CompanySDKInterfaces.h"

namespace bubble {
namespace {

using Statistics = CompanySDKInterfaces::Statistics;
using BuySDK = CompanySDKInterfaces::BuySDK;

// A code outside the catalogue is a caller's typo: it is still sent, but said.
void CheckCode(const std::string& operationCode) {
  // The match is exact, including case and blanks: "bubble_addmove_success" without its leading
  // blank is reported here.
  if (!CompanySDKID::Protocol103OperationCode::IsKnown(operationCode))
    engine::Log::Warning("Statistics operation code \"", operationCode, "\" is not in the catalogue");
}

// Needs at least one item, since front() on an empty vector is undefined; the list overload of
// StatisticsFor59 checks this first. For a, b, c the text grows from "a" to "a#b" to "a#b#c".
// Items are not escaped, so a "#" inside one looks like a separator.
std::string JoinObjects(const std::vector<std::string>& items) {
  std::string text = items.front();
  for (std::size_t i = 1; i < items.size(); ++i) text += "#" + items[i];
  return text;
}

}  // namespace

void CompanySDKHelper::StatisticsForInit() { Statistics::Init(); }

// The first parameter is left unnamed because it is ignored; a record that needs another function
// id goes through StatisticsForOpenApp.
void CompanySDKHelper::StatisticsFor103(int /*funID*/, const std::string& operationCode,
                                        const std::string& statisticsObject, const std::string& entrance,
                                        const std::string& tabId) {
  CheckCode(operationCode);
  // tabId and entrance swap places here. Both are strings, so the compiler would not notice a
  // wrong order.
  Statistics::Upload103Statistics(CompanySDKID::IDForProtocol103, operationCode, statisticsObject, tabId, entrance);
}

void CompanySDKHelper::StatisticsForOpenApp(int funID, const std::string& operationCode,
                                            const std::string& statisticsObject, const std::string& entrance,
                                            const std::string& tabId) {
  CheckCode(operationCode);
  // Same swap as in StatisticsFor103, but the caller's funID is passed through.
  Statistics::Upload103Statistics(funID, operationCode, statisticsObject, tabId, entrance);
}

void CompanySDKHelper::StatisticsFor105(const std::string& operationCode, const std::string& statisticsObject,
                                        const std::string& entrance, const std::string& tabId,
                                        const std::string& relatedObject, const std::string& adid) {
  // The code is not run through CheckCode, as the catalogue covers protocol-103 records only. Tab
  // id goes before entrance here too.
  Statistics::Upload105Statistics(CompanySDKID::IDForProtocol105, operationCode, statisticsObject, tabId, entrance,
                                  relatedObject, adid);
}

void CompanySDKHelper::StatisticsFor59(const std::string& statisticsObject, const std::string& operationCode,
                                       int result, const std::string& entrance, const std::string& position,
                                       const std::string& assObj, const std::string& remarks,
                                       const std::string& orderType, const std::string& tab) {
  // Unlike the 103 and 105 uploads, the object comes before the operation code, entrance keeps its
  // place ahead of position, and tab goes last.
  Statistics::Upload59Statistics(CompanySDKID::IDForProtocol59, statisticsObject, operationCode, result, entrance,
                                 position, assObj, remarks, orderType, tab);
}

void CompanySDKHelper::StatisticsFor59(const std::vector<std::string>& statisticsObjects,
                                       const std::string& operationCode, int result, const std::string& entrance,
                                       const std::string& position, const std::string& assObj,
                                       const std::string& remarks, const std::string& orderType,
                                       const std::string& tab) {
  // Returning here also protects JoinObjects from an empty list.
  if (statisticsObjects.empty()) {
    engine::Log::Error("Store statistics \"", operationCode, "\" without any statistics object; not sent");
    return;
  }
  // The joined text is a std::string, so this picks the single-object overload and does not call
  // itself.
  StatisticsFor59(JoinObjects(statisticsObjects), operationCode, result, entrance, position, assObj, remarks,
                  orderType, tab);
}

void CompanySDKHelper::BuyForInit(int funId, const std::string& cid, const std::string& productKey,
                                  const std::string& accessKey, bool isOldUserWithoutBuySDK) {
  BuySDK::Init(funId, cid, productKey, accessKey, isOldUserWithoutBuySDK);
}

void CompanySDKHelper::BuyForAFStaitistic(const std::string& name, const std::string& value,
                                          const std::string& eventType) {
  BuySDK::AfStaitistic(name, value, eventType);
}

std::string CompanySDKHelper::BuyForGetChannel() { return BuySDK::GetChannel(); }

int CompanySDKHelper::BuyForGetUserType() { return BuySDK::GetUserType(); }

std::string CompanySDKHelper::GetUserId() { return Statistics::GetUserId(); }

// Outside a debug build this returns before touching an SDK, so logging is left as it was; it does
// not switch logs off.
void CompanySDKHelper::CheckDebug() {
  if (!GameConfig::debug_version) return;
  BuySDK::SetDebugMode();
  Statistics::EnableLog(true);
  CompanySDKInterfaces::ABTest::EnableLog(true);
  BuySDK::SetAFDebugLog(true);
}

// The state is passed on as Init's isOldUserWithoutCompanySDK: true means the player is not
// counted as new on the first run. Instance creates the component if needed, and a repeated start
// is ignored there.
void CompanySDKHelper::SdkInit(bool state) { CompanySDK::Instance().Init(state); }

}  // namespace bubble
