/*
 * Counts the frames it is given without drawing them, and answers screenshot requests with a
 * logged error.
 */
#include "engine/HeadlessBackend.h"

#include "engine/Log.h"

namespace engine {

void HeadlessBackend::Draw(const DrawList&) { ++frames_; }

bool HeadlessBackend::SaveScreenshot(const std::string& path) {
  Log::Error("No screenshot ", path, ": a headless run draws nothing (run with the window, or under Xvfb)");
  return false;
}

}  // namespace engine
