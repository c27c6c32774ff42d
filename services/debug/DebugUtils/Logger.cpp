#include "services/debug/DebugUtils/Logger.h"

#include "engine/Log.h"

namespace bubble::DebugUtils {

bool Logger::Enable() { return engine::Log::Enabled(); }

void Logger::SetEnable(bool enable) { engine::Log::SetEnabled(enable); }

void Logger::Print(const std::string& tag, const std::string& msg) { engine::Log::Info("[", tag, "]: ", msg); }

}  // namespace bubble::DebugUtils
