#pragma once
// The Java contract of the maker's cash-reward SDK: one static Java method of
// "com.halvik.companysdk.wagmoorsdk.HalvikWagmoorSDK" per operation, called through the bridge by
// name with its values in the order the Java side takes them (integers boxed as integers,
// booleans as booleans). The SDK's "unknown" answers ("-1" or nothing) are mapped here, and so is
// any answer that is not what the method returns (a text that is no number): the readers get -1
// or the empty text, so a caller never stores a value the SDK did not give.
//
// The api key and secret travel as secrets, so the bridge's call log never shows them. Requests
// whose answers come later name the object and the method that the SDK's message goes to.
// Main thread only.

#include <optional>
#include <string>

namespace bubble {

class CompanySDKInterfacesWagmoor {
 public:
  class Android {
   public:
    static constexpr const char* kClass = "com.halvik.companysdk.wagmoorsdk.HalvikWagmoorSDK";

    /// "init" with the ten values in this order; then DidInit is set and WagmoorSDK::Init runs.
    static void Init(const std::string& cid, const std::string& dataChannel, int idFor105, int userFrom,
                     const std::string& apiKey, const std::string& apiSecret, bool enableLog, bool testServer,
                     const std::string& apiKeyForUpload, const std::string& apiSecretForUpload);
    static bool DidInit() { return didInit_; }

    /// The SDK's own pages; nothing comes back.
    static void OpenDetail();
    static void OpenCashOut();
    /// "showSlot"(sceneID); its boolean answer is ignored.
    static void ShowSlot(int sceneID);
    static bool IsSDKReady();

    /// "UpdateUserInfo"(objName, methodName): the answer comes later as a message.
    static void UpdateUserInfo(const std::string& objName, const std::string& methodName);
    /// The cash balance; -1 when unknown or not a finite number.
    static double GetCash();
    /// The SDK's coins; -1 when unknown, negative or not a whole number.
    static int GetCoin();
    /// The currency symbol; empty when unknown.
    static std::string GetCurrencyFlag();
    /// The country; empty when unknown.
    static std::string getCountry();

    /// "updateCurrencyInfo"(objName, methodName): the answer comes later as a message.
    static void UpdateCurrencyInfo(const std::string& objName, const std::string& methodName);
    /// Local units per dollar, the scale and the local-currency factor; -1 when unknown or not a
    /// finite number.
    static double GetDollarCurrencyRate();
    static double GetScale();
    static double GetLocalCurrency();

    /// "launchEvent"(sequence, objName, methodName): the reward of an event, answered later.
    static void LaunchEvent(int sequence, const std::string& objName, const std::string& methodName);
    static void UploadWagmoorStatistics(int id, const std::string& sender, const std::string& tab,
                                        const std::string& pos, const std::string& associatedObj);

    /// Forgets that init ran (tests).
    static void ResetForTest() { didInit_ = false; }

   private:
    static inline bool didInit_ = false;
  };

  /// A decimal number as the SDK writes it ("12.5", "-1", "3"); nullopt for anything else,
  /// infinities and NaN included.
  static std::optional<double> ParseDecimal(const std::string& text);
};

}  // namespace bubble
