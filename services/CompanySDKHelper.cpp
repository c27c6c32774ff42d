#include "services/CompanySDKHelper.h"

#include "services/JavaBridge.h"

namespace bubble {
namespace {
constexpr const char* kStatisticsClass = "com.company.sdk.StatisticsHelper";
}

void CompanySDKHelper::StatisticsFor103(int /*funID*/, const std::string& operationCode,
                                        const std::string& statisticsObject, const std::string& entrance,
                                        const std::string& tabId) {
  JavaBridge::CallStatic(kStatisticsClass, "uploadStatistics",
                         {std::to_string(CompanySDKID::IDForProtocol103), operationCode, statisticsObject, entrance, tabId});
}

void CompanySDKHelper::StatisticsForOpenApp(int funID, const std::string& operationCode,
                                            const std::string& statisticsObject, const std::string& entrance,
                                            const std::string& tabId) {
  JavaBridge::CallStatic(kStatisticsClass, "uploadStatistics",
                         {std::to_string(funID), operationCode, statisticsObject, entrance, tabId});
}

}  // namespace bubble
