#pragma once
// The debug build's log wrapper: the engine log's on switch and tagged information lines.

#include <string>

namespace bubble::DebugUtils {

class Logger {
 public:
  static bool Enable();
  static void SetEnable(bool enable);
  /// Writes "[tag]: msg" as an information line.
  static void Print(const std::string& tag, const std::string& msg);
};

}  // namespace bubble::DebugUtils
