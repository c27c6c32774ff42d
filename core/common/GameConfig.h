#pragma once
// Build flags of the game, all off in a release build. A debug build (BUBBLE_DEBUG_VERSION)
// starts with debug_version on; tests may switch a flag to reach the path it guards.

namespace bubble {

struct GameConfig {
#ifdef BUBBLE_DEBUG_VERSION
  static inline bool debug_version = true;
#else
  static inline bool debug_version = false;
#endif
  static inline bool zirude_version = false;
  static inline bool christamas_version = false;
};

}  // namespace bubble
