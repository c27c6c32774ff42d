/*
 * Binds the names that the animation's events send to the relay's methods, which pass each call on
 * to the subscribers; only StarMoveEnd reads its argument.
 */
#include "level_flow/CompleteWindowAnimationEvent.h"

#include <charconv>
#include <string>

#include "engine/Log.h"

namespace bubble {

void CompleteWindowAnimationEvent::Awake() {
  ListenMessage("StarMoveEnd", [this](const std::string& argument) {
    int star = -1;
    const auto [end, error] = std::from_chars(argument.data(), argument.data() + argument.size(), star);
    // from_chars stops at the first character that doesn't fit, so the end is checked too: "2"
    // passes, while "2x" and an empty argument are logged and dropped.
    if (error != std::errc{} || end != argument.data() + argument.size()) {
      engine::Log::Error("StarMoveEnd: the star index \"", argument, "\" is not a number");
      return;
    }
    StarMoveEnd(star);
  });
  ListenMessage("ReleaseControl", [this](const std::string&) { ReleaseControl(); });
  ListenMessage("PlayStampSound", [this](const std::string&) { PlayStampSound(); });
  ListenMessage("PlayCoinParticle", [this](const std::string&) { PlayCoinParticle(); });
  ListenMessage("ScoreRoll", [this](const std::string&) { ScoreRoll(); });
  ListenMessage("SetProgress", [this](const std::string&) { SetProgress(); });
  ListenMessage("MoveCharacter", [this](const std::string&) { MoveCharacter(); });
  // The message name differs from the method because OnNewRecordEffectEnd is already the
  // subscriber list.
  ListenMessage("OnNewRecordEffectEnd", [this](const std::string&) { NewRecordEffectEnd(); });
}

}  // namespace bubble
