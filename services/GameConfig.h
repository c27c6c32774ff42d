#pragma once
// Build flags of the game. All of them are off in a release build.

namespace bubble {

struct GameConfig {
#ifdef BUBBLE_DEBUG_VERSION
  static constexpr bool debug_version = true;
#else
  static constexpr bool debug_version = false;
#endif
};

}  // namespace bubble
