#pragma once
// Stands in for the bridge to the native Android classes: every call names a class, a method and
// its arguments as texts, and is recorded in order. Nothing native runs on this platform; the
// recorded calls let tests check what the game asked of the native side.

#include <string>
#include <vector>

namespace bubble {

class JavaBridge {
 public:
  struct Call {
    std::string className;
    std::string method;
    std::vector<std::string> args;
    bool operator==(const Call&) const = default;
  };

  /// Records one call; returns an empty text (no native side answers here).
  static std::string CallStatic(std::string className, std::string method, std::vector<std::string> args = {});
  static const std::vector<Call>& Calls();
  /// The methods called on a class, in order (tests).
  static std::vector<std::string> MethodsOf(const std::string& className);
  static void Clear();
};

}  // namespace bubble
