/*
 * Sends the cash-reward requests to one Java class through JavaBridge, with numbers converted to
 * text. The page methods ignore the answer and run the action before returning, so it does not
 * wait for a page to close.
 */
#include "services/WagmoorHelper.h"

#include "services/sdk/CompanySDKHelper.h"
#include "services/JavaBridge.h"

namespace bubble {

void WagmoorHelper::InitWagmoor(int userFrom) {
  JavaBridge::CallStatic(kWagmoorClass, "init",
                         {std::to_string(CompanySDKID::Cid), CompanySDKID::DataChannel,
                          std::to_string(CompanySDKID::IDForProtocol105), std::to_string(userFrom)});
}

void WagmoorHelper::ShowSlot(const std::string& sceneID, const std::function<void()>& action) {
  JavaBridge::CallStatic(kWagmoorClass, "showSlot", {sceneID});
  if (action) action();
}

void WagmoorHelper::OpenCashOut(const std::function<void()>& action) {
  JavaBridge::CallStatic(kWagmoorClass, "openCashOut");
  if (action) action();
}

}  // namespace bubble
