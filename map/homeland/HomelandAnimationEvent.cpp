/*
 * Registers one listener per clip function name, so that an animation event reaches the matching
 * method, which raises the signal.
 */
#include "map/homeland/HomelandAnimationEvent.h"

namespace bubble {

void HomelandAnimationEvent::Awake() {
  ListenMessage(kAwakeLoopEnd, [this](const std::string&) { AwakeLoopEnd(); });
  ListenMessage(kAwakeDisappearEnd, [this](const std::string&) { AwakeDisappearEnd(); });
  ListenMessage(kDozeLoopEnd, [this](const std::string&) { DozeLoopEnd(); });
  ListenMessage(kDozeDisappearEnd, [this](const std::string&) { DozeDisappearEnd(); });
}

}  // namespace bubble
