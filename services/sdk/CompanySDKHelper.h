#pragma once
// The one entry through which the game reaches the maker's in-house SDKs: it starts the
// statistics, attribution and session SDKs, uploads operation (103), advert (105) and store (59)
// statistics and the open-app record, sends attribution events and reads the install channel,
// the attributed user type and the device user id.
//
// Every upload is fire and forget: nothing is returned, retried or queued here. Callers name the
// entrance before the tab id; the Java side takes the tab id first. Main thread only.

#include <string>
#include <vector>

#include "services/sdk/CompanySDKID.h"

namespace bubble {

class CompanySDKHelper {
 public:
  /// Starts the statistics SDK.
  static void StatisticsForInit();
  /// One operation record; whatever funID is passed, the record carries IDForProtocol103.
  static void StatisticsFor103(int funID, const std::string& operationCode, const std::string& statisticsObject,
                               const std::string& entrance, const std::string& tabId);
  /// One record in the protocol-103 layout under the caller's function id (the open-app record).
  static void StatisticsForOpenApp(int funID, const std::string& operationCode, const std::string& statisticsObject,
                                   const std::string& entrance, const std::string& tabId);
  /// One advert record, under IDForProtocol105.
  static void StatisticsFor105(const std::string& operationCode, const std::string& statisticsObject,
                               const std::string& entrance, const std::string& tabId,
                               const std::string& relatedObject, const std::string& adid);
  /// One store record, under IDForProtocol59.
  static void StatisticsFor59(const std::string& statisticsObject, const std::string& operationCode, int result,
                              const std::string& entrance, const std::string& position, const std::string& assObj,
                              const std::string& remarks, const std::string& orderType, const std::string& tab);
  /// The same with the statistics object joined from a list: "a#b#c". An empty list is logged
  /// and nothing is sent.
  static void StatisticsFor59(const std::vector<std::string>& statisticsObjects, const std::string& operationCode,
                              int result, const std::string& entrance, const std::string& position,
                              const std::string& assObj, const std::string& remarks, const std::string& orderType,
                              const std::string& tab);

  /// Starts the attribution SDK with these five values, in order.
  static void BuyForInit(int funId, const std::string& cid, const std::string& productKey,
                         const std::string& accessKey, bool isOldUserWithoutBuySDK);
  /// One attribution event; the game sends empty name and value and the event in eventType.
  static void BuyForAFStaitistic(const std::string& name, const std::string& value, const std::string& eventType);
  /// The install channel, asked anew each time.
  static std::string BuyForGetChannel();
  /// The attributed user type, asked anew each time; -1 when there is none.
  static int BuyForGetUserType();
  /// The statistics SDK's user id of the device.
  static std::string GetUserId();

  /// In a debug build only: switches the SDKs' own logs on.
  static void CheckDebug();
  /// Starts the session SDK (CompanySDK) on its persistent object.
  static void SdkInit(bool state);
};

}  // namespace bubble
