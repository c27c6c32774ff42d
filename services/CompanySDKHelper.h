#pragma once
// The in-house statistics and attribution SDKs, reached through the native bridge.
// interim: only the statistics uploads the foundation needs; the SDK start sequence, the
// attribution calls and the user queries come with the native-services work.

#include <string>

namespace bubble {

struct CompanySDKID {
  static constexpr int IDForProtocol19 = 19;
  static constexpr int IDForProtocol45 = 45;
  static constexpr int IDForProtocol103 = 103;
};

class CompanySDKHelper {
 public:
  /// One operation record of protocol 103; whatever funID is passed, the protocol's own id is sent.
  static void StatisticsFor103(int funID, const std::string& operationCode, const std::string& statisticsObject,
                               const std::string& entrance, const std::string& tabId);
  /// One record in the same form under the given id (the open-app id).
  static void StatisticsForOpenApp(int funID, const std::string& operationCode, const std::string& statisticsObject,
                                   const std::string& entrance, const std::string& tabId);
};

}  // namespace bubble
