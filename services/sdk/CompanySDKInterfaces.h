#pragma once
// The Java contract of the maker's statistics, A/B-test and attribution SDKs: one static Java
// method per operation, called through the bridge by name with its values in the order the Java
// side takes them. Integers travel as boxed integers, booleans as boxed booleans. Keys are handed
// over as secrets, so the bridge's call log never shows them.
//
// Main thread only; the statistics calls are fire and forget.

#include <string>
#include <vector>

namespace bubble {

class CompanySDKInterfaces {
 public:
  class Statistics {
   public:
    static constexpr const char* kClass = "com.halvik.companysdk.statistic.HalvikStatisticsManager";
    /// The device user id comes from the statistics core's own class.
    static constexpr const char* kUserIdClass = "com.qvx.statistic.StatisticsManager";

    /// "init"(); remembers that it ran.
    static void Init();
    static bool IsInitialised() { return initialised_; }
    static void Upload19Statistics(bool isNewUser, const std::string& channel);
    static void Upload103Statistics(int funID, const std::string& operationCode, const std::string& statisticsObject,
                                    const std::string& tabId, const std::string& entrance);
    static void Upload105Statistics(int funID, const std::string& operationCode, const std::string& statisticsObject,
                                    const std::string& tabId, const std::string& entrance,
                                    const std::string& relatedObject, const std::string& adid);
    static void Upload59Statistics(const std::string& funID, const std::string& statisticsObject,
                                   const std::string& operationCode, int result, const std::string& entrance,
                                   const std::string& position, const std::string& assObj, const std::string& remarks,
                                   const std::string& orderType, const std::string& tab);
    static void EnableLog(bool enable);
    /// "getUserId"(current activity) of the statistics core.
    static std::string GetUserId();

    /// Forgets that init ran (tests).
    static void ResetForTest() { initialised_ = false; }

   private:
    static inline bool initialised_ = false;
  };

  class ABTest {
   public:
    static constexpr const char* kClass = "com.halvik.companysdk.abtest.HalvikABTestManager";

    static void Init(int cid, int cid2);
    /// "fectch": the answer comes later as a message to the named object's method.
    static void Fectch(const std::string& callbackObjectName, const std::string& callbackMethodName,
                       const std::vector<int>& sids, int userType, const std::string& channel);
    static bool ContainsKey(const std::string& key);
    static std::string GetStringCfgValue(const std::string& key);
    static void EnableLog(bool enable);
  };

  class BuySDK {
   public:
    static constexpr const char* kClass = "com.halvik.companysdk.buysdk.HalvikBuySDKManager";

    static void Init(int funId, const std::string& cid, const std::string& productKey, const std::string& accessKey,
                     bool isOldUserWithoutBuySDK);
    static void AfStaitistic(const std::string& name, const std::string& value, const std::string& eventType);
    static std::string GetChannel();
    /// The attributed user type; -1 when the answer is not an integer.
    static int GetUserType();
    static void SetDebugMode();
    static void SetAFDebugLog(bool enable);
  };
};

}  // namespace bubble
