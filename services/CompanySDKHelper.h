#pragma once
// The in-house statistics and attribution SDKs, reached through the native bridge: the start
// sequence, the statistics uploads, attribution events and the device queries.
// interim: records go to the bridge as they are; the protocol-105 records, the single-object
// form of protocol 59, the new-user flag and the eight-hourly protocol-19 upload come with the
// native-services work.

#include <string>
#include <vector>

namespace bubble {

/// The maker's service identifiers and credentials. They are deployment values: read from the
/// build's settings file "Config/sdk" by LoadSettings, zero or empty until then.
struct CompanySDKID {
  static constexpr const char* kSettingsPath = "Config/sdk";

  static inline int IDForOpenApp = 0;
  static inline int Cid = 0;
  static inline std::string DataChannel;
  static inline int IDForProtocol19 = 0;
  static inline int IDForProtocol45 = 0;
  static inline int IDForProtocol103 = 0;
  static inline int IDForProtocol105 = 0;
  static inline std::string ProductKey;
  static inline std::string AccessKey;
  /// Web host of the privacy statement page.
  static inline std::string StatementHost;

  /// Reads the settings file. A missing or malformed file, or a missing or mistyped entry, is
  /// logged as an error naming it; the values it could not read keep what they held. True when
  /// every entry was read.
  static bool LoadSettings();
};

class CompanySDKHelper {
 public:
  /// Initialises the statistics SDK.
  static void StatisticsForInit();
  /// Starts (or not) the statistics SDK's periodic uploads.
  static void SdkInit(bool enable);
  /// Initialises the attribution SDK with the five values in order.
  static void BuyForInit(int funId, const std::string& cid, const std::string& productKey,
                         const std::string& accessKey, bool isOldUserWithoutBuySDK);
  /// Switches the SDKs' debug logging on, in debug builds only.
  static void CheckDebug();
  /// One attribution event.
  static void BuyForAFStaitistic(const std::string& name, const std::string& value, const std::string& eventType);
  /// The install channel; empty while the attribution SDK has none.
  static std::string BuyForGetChannel();
  /// The attribution SDK's user type; -1 when it has none or answers something that is not a number.
  static int BuyForGetUserType();
  /// The statistics SDK's user id of the device.
  static std::string GetUserId();

  /// One operation record of protocol 103; whatever funID is passed, the protocol's own id is sent.
  static void StatisticsFor103(int funID, const std::string& operationCode, const std::string& statisticsObject,
                               const std::string& entrance, const std::string& tabId);
  /// One record of protocol 59 in its list form: the objects joined by commas, then the
  /// operation code, the result and the remaining fields in order.
  static void StatisticsFor59(const std::vector<std::string>& objects, const std::string& operationCode, int result,
                              const std::string& entrance, const std::string& position,
                              const std::string& associatedObject, const std::string& remarks,
                              const std::string& orderType, const std::string& tabId);
  /// One record in the same form under the given id (the open-app id).
  static void StatisticsForOpenApp(int funID, const std::string& operationCode, const std::string& statisticsObject,
                                   const std::string& entrance, const std::string& tabId);

  // The native classes the calls go to.
  static constexpr const char* kStatisticsClass = "com.company.sdk.StatisticsHelper";
  static constexpr const char* kBuySDKClass = "com.company.sdk.BuySDKHelper";
};

}  // namespace bubble
