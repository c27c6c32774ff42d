#pragma once
// Tagged information lines for the engine log, behind the log switch of the game scene root.

#include <string_view>

namespace bubble {

class DebugUtils {
 public:
  class Logger {
   public:
    /// Writes "[tag]: msg" as an information line while logging is on.
    static void Print(std::string_view tag, std::string_view msg);
    /// The engine's log switch.
    static bool Enable();
    static void SetEnable(bool enable);
  };
};

}  // namespace bubble
