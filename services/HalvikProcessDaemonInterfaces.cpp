/*
 * Forwards a switch to the Java class through JavaBridge, with the flag sent as text.
 */
#include "services/HalvikProcessDaemonInterfaces.h"

#include "services/JavaBridge.h"

namespace bubble {

void HalvikProcessDaemonInterfaces::SetFunction(const std::string& key, bool enable) {
  JavaBridge::CallStatic(kProcessDaemonClass, "setFunction", {key, enable ? "true" : "false"});
}

}  // namespace bubble
