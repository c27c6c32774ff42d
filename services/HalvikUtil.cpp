/*
 * Flattens the mail's parts into six text arguments for one bridge call.
 */
#include "services/HalvikUtil.h"

#include "services/JavaBridge.h"

namespace bubble {

void HalvikUtil::sendEmailWithCustomCommonInfo(const std::string& address, const std::string& subject,
                                               const std::vector<std::string>& additionalInfos,
                                               const std::string& suggestionText, const std::string& infoText,
                                               bool useChinese) {
  std::string joined;
  // The list travels as a single argument: "a" and "b" become "a\nb\n", and an empty list becomes
  // an empty text.
  for (const std::string& line : additionalInfos) joined += line + "\n";
  JavaBridge::CallStatic(kUtilClass, "sendEmailWithCustomCommonInfo",
                         {address, subject, joined, suggestionText, infoText, useChinese ? "true" : "false"});
}

}  // namespace bubble
