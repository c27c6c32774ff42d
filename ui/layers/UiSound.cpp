#include "ui/layers/UiSound.h"

#include <exception>

#include "engine/Log.h"

namespace bubble {

namespace {
UiSound::Player& CurrentPlayer() {
  static UiSound::Player player;
  return player;
}
}  // namespace

void UiSound::SetPlayer(Player player) { CurrentPlayer() = std::move(player); }

void UiSound::Play(std::string_view name) {
  if (!CurrentPlayer()) return;
  // A sound that fails to play must not cut a click or a push short.
  try {
    CurrentPlayer()(name);
  } catch (const std::exception& e) {
    engine::Log::Error("Sound ", name, " failed: ", e.what());
  }
}

}  // namespace bubble
