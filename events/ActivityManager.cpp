#include "events/ActivityManager.h"

namespace bubble {

void ActivityManager::InitParam() { initialised_ = true; }

void ActivityManager::InitActivity() {}

std::string ActivityManager::GetCurrentActivity(bool normal, bool /*map*/) {
  std::string label;
  switch (currentActivity) {
    case -1: break;
    case 0: label = "收集活动，"; break;
    case 1: label = "连胜活动，"; break;
    case 2: label = normal ? "" : "每周挑战，"; break;
    case 3: label = normal ? "" : "Boss挑战，"; break;
    default: label = std::to_string(currentActivity); break;
  }
  // interim: with `normal` or `map` the open golden egg, power ball and league add their labels
  // here once those events exist.
  return label.empty() ? "-1" : label;
}

}  // namespace bubble
