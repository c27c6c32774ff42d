#pragma once
// The engine log: information, warning and error lines with one on/off switch.

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  using Sink = std::function<void(LogLevel, std::string_view)>;

  /// Writes one line at the given level, unless logging is switched off.
  static void Write(LogLevel level, std::string_view text);

  template <class... Args>
  static void Info(const Args&... args) { Write(LogLevel::Info, Join(args...)); }
  template <class... Args>
  static void Warning(const Args&... args) { Write(LogLevel::Warning, Join(args...)); }
  template <class... Args>
  static void Error(const Args&... args) { Write(LogLevel::Error, Join(args...)); }

  /// Switches all output on or off (errors included), as a release build may.
  static void SetEnabled(bool enabled);
  static bool Enabled();

  /// Replaces where lines go (stderr by default); an empty sink restores stderr.
  /// Tests use this to capture what was logged.
  static void SetSink(Sink sink);

 private:
  template <class... Args>
  static std::string Join(const Args&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
  }
};

}  // namespace engine
