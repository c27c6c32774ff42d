#pragma once
// The Java contract of the maker's background service ("com.halvik.company.halvikprocessdaemon.
// MainService"): switches one of its functions on or off. The game switches the re-engagement
// function on by itself once its language is English; there is no player setting for it.
// Nothing reports a failure. Main thread only.

#include <string>

namespace bubble {

class HalvikProcessDaemonInterfaces {
 public:
  static constexpr const char* kClass = "com.halvik.company.halvikprocessdaemon.MainService";
  static constexpr const char* FunctionKeyRecommenDialog = "FunctionKeyRecommenDialog";

  /// "SetFunction"(key, enable).
  static void SetFunction(const std::string& key, bool enable);
};

}  // namespace bubble
