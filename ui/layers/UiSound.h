#pragma once
// The hook through which layers play their interface sounds ("button", "windows"). The game's
// root sets the player (the audio manager's sound call); without one, sounds are skipped.

#include <functional>
#include <string_view>

namespace bubble {

class UiSound {
 public:
  using Player = std::function<void(std::string_view name)>;

  /// Replaces the player; an empty one switches interface sounds off.
  static void SetPlayer(Player player);
  /// Plays a sound by name through the player, when one is set.
  static void Play(std::string_view name);
};

}  // namespace bubble
