/*
 * Puts the tag in front of each message and leaves the on/off state to the engine log.
 */
#include "core/common/DebugUtils.h"

#include "engine/Log.h"

namespace bubble {

void DebugUtils::Logger::Print(std::string_view tag, std::string_view msg) {
  engine::Log::Info("[", tag, "]: ", msg);
}

bool DebugUtils::Logger::Enable() { return engine::Log::Enabled(); }
void DebugUtils::Logger::SetEnable(bool enable) { engine::Log::SetEnabled(enable); }

}  // namespace bubble
