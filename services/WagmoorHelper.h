#pragma once
// The cash-reward feature as the rest of the game sees it: whether it shows, and its pages.
// interim: the feature never shows and its pages only go to the bridge; the rules of when it
// shows, the slot page and the level rewards come with the cash-reward work.

#include <functional>
#include <string>

namespace bubble {

class WagmoorHelper {
 public:
  static constexpr const char* kWagmoorClass = "com.company.wagmoor.WagmoorSDK";

  /// Initialises the cash-reward SDK for the attribution user type.
  static void InitWagmoor(int userFrom);
  /// Whether the cash-reward feature is shown.
  static bool CanShowWagmoor() { return false; }
  /// Whether the SDK can show its pages.
  static bool IsSDKReady() { return false; }
  /// Opens the slot page of a scene and runs `action` (when given) right after the call.
  static void ShowSlot(const std::string& sceneID, const std::function<void()>& action);
  /// Opens the cash-out page and runs `action` (when given) right after the call.
  static void OpenCashOut(const std::function<void()>& action = {});
};

}  // namespace bubble
