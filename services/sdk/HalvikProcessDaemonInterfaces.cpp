#include "services/sdk/HalvikProcessDaemonInterfaces.h"

#include "services/JavaBridge.h"

namespace bubble {

void HalvikProcessDaemonInterfaces::SetFunction(const std::string& key, bool enable) {
  JavaBridge::CallStatic(kClass, "SetFunction", {key, enable});
}

}  // namespace bubble
