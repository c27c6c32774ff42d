#pragma once
// Stands in for the bridge to the native Android classes: every call names a class, a method and
// its arguments as texts, and is recorded in order. Nothing native runs on this platform; the
// recorded calls let tests check what the game asked of the native side, and answers set per
// class and method play what the native side would return.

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

  /// Records one call; returns the answer set for the class and method, else an empty text.
  static std::string CallStatic(std::string className, std::string method, std::vector<std::string> args = {});
  /// Sets what later calls of a class's method answer (tests).
  static void SetAnswer(const std::string& className, const std::string& method, std::string answer);
  static const std::vector<Call>& Calls();
  /// The methods called on a class, in order (tests).
  static std::vector<std::string> MethodsOf(const std::string& className);
  /// Forgets the recorded calls and the answers.
  static void Clear();
};

}  // namespace bubble
