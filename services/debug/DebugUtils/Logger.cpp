#include "services/debug/DebugUtils/Logger.h"

#include "engine/Log.h"

namespace bubble::DebugUtils {

// Enable and SetEnable are defined once, by core/common/DebugUtils.cpp: its nested class carries
// the same names, so a second definition here would clash when both objects are linked.

void Logger::Print(const std::string& tag, const std::string& msg) { engine::Log::Info("[", tag, "]: ", msg); }

}  // namespace bubble::DebugUtils
