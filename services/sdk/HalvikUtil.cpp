/*
 * Flattens a feedback mail's extra lines into one text and passes it, with the other fields in the
 * Java method's parameter order, through a static bridge call that hands nothing back to the
 * caller.
 */
#include "services/sdk/HalvikUtil.h"

#include "services/JavaBridge.h"

namespace bubble {

std::string HalvikUtil::JoinInfos(const std::vector<std::string>& additionalInfos) {
  std::string joined;
  // The last line gets its feed too: {"a", "b"} becomes "a\nb\n".
  for (const std::string& line : additionalInfos) joined += line + "\n";
  return joined;
}

void HalvikUtil::sendEmailWithCustomCommonInfo(const std::string& address, const std::string& subject,
                                               const std::vector<std::string>& additionalInfos,
                                               const std::string& suggestionText, const std::string& infoText,
                                               bool useChinese) {
  JavaBridge::CallStatic(AndroidClassName, "sendEmailWithCustomCommonInfo",
                         {address, subject, JoinInfos(additionalInfos), suggestionText, infoText, useChinese});
}

}  // namespace bubble
