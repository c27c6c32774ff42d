#include "events/ActivityManager.h"

namespace bubble {

void ActivityManager::InitParam() { initialised_ = true; }

void ActivityManager::InitActivity() {}

}  // namespace bubble
