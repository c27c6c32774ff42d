#include "services/WagmoorSDK.h"

namespace bubble {

void WagmoorSDK::UpdateUserInfo(const std::function<void(bool success)>& callback) {
  // Nothing can be refreshed without the SDK; saying so keeps callers from waiting.
  if (callback) callback(false);
}

}  // namespace bubble
