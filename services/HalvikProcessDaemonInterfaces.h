#pragma once
// Switches of the maker's background service.
// interim: the switch only reaches the bridge; the native contract is fixed with the native-services work.

#include <string>

namespace bubble {

class HalvikProcessDaemonInterfaces {
 public:
  static constexpr const char* kProcessDaemonClass = "com.halvik.daemon.ProcessDaemonInterfaces";
  static constexpr const char* FunctionKeyRecommenDialog = "FunctionKeyRecommenDialog";

  /// Switches one function of the background service on or off.
  static void SetFunction(const std::string& key, bool enable);
};

}  // namespace bubble
