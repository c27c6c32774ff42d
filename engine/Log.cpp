/*
 * Passes lines that get by the on/off switch to the installed sink, or to stderr when there is
 * none.
 */
#include "engine/Log.h"

#include <cstdio>

namespace engine {
namespace {
bool gEnabled = true;
Log::Sink& SinkSlot() {
  // Built on first use, so logging also works while other static objects are being constructed.
  static Log::Sink sink;
  return sink;
}
const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
  if (!gEnabled) return;
  if (SinkSlot()) {
    SinkSlot()(level, text);
    return;
  }
  // A string_view need not end in a null, so its length is passed as the precision.
  std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
}

void Log::SetEnabled(bool enabled) { gEnabled = enabled; }
bool Log::Enabled() { return gEnabled; }
void Log::SetSink(Sink sink) { SinkSlot() = std::move(sink); }

}  // namespace engine
