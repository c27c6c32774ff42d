#pragma once
// The maker's native utility: hands a feedback mail to the device's mail app.
// interim: the mail only reaches the bridge; the native contract is fixed with the native-services work.

#include <string>
#include <vector>

namespace bubble {

class HalvikUtil {
 public:
  static constexpr const char* kUtilClass = "com.halvik.util.HalvikUtil";

  /// Joins the extra lines, each followed by a line feed, and hands the mail over; no result.
  static void sendEmailWithCustomCommonInfo(const std::string& address, const std::string& subject,
                                            const std::vector<std::string>& additionalInfos,
                                            const std::string& suggestionText, const std::string& infoText,
                                            bool useChinese);
};

}  // namespace bubble
