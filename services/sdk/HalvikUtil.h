#pragma once
// The maker's native utility ("com.halvik.util.Util"): hands a feedback mail with device
// information to the device's mail app. The address is a setting of the deployment (the
// settings dialog's template). Nothing comes back. Main thread only.

#include <string>
#include <vector>

namespace bubble {

class HalvikUtil {
 public:
  static constexpr const char* AndroidClassName = "com.halvik.util.Util";

  /// Each of `additionalInfos` followed by a line feed, in order; an empty list gives "".
  static std::string JoinInfos(const std::vector<std::string>& additionalInfos);
  /// "sendEmailWithCustomCommonInfo"(address, subject, the joined infos, suggestionText, infoText,
  /// useChinese).
  static void sendEmailWithCustomCommonInfo(const std::string& address, const std::string& subject,
                                            const std::vector<std::string>& additionalInfos,
                                            const std::string& suggestionText, const std::string& infoText,
                                            bool useChinese);
};

}  // namespace bubble
