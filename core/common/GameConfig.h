#pragma once
// The game's build flags, all off in a release build. A build switches one on with its CMake
// option (-DBUBBLE_DEBUG_VERSION=ON, -DBUBBLE_ZIRUDE_VERSION=ON, -DBUBBLE_CHRISTMAS_VERSION=ON);
// tests may switch a flag to reach the path it guards.
//
//   debug_version       the game clock follows the device clock; the in-house SDKs and the
//                       re-engagement dialog write their logs; the debug and test entries act
//   zirude_version      the store-less channel: the coin store is hidden
//   christamas_version  the Christmas music, map, store items and pre-level content

namespace bubble {

struct GameConfig {
#ifdef BUBBLE_DEBUG_VERSION
  static inline bool debug_version = true;
#else
  static inline bool debug_version = false;
#endif
#ifdef BUBBLE_ZIRUDE_VERSION
  static inline bool zirude_version = true;
#else
  static inline bool zirude_version = false;
#endif
#ifdef BUBBLE_CHRISTMAS_VERSION
  static inline bool christamas_version = true;
#else
  static inline bool christamas_version = false;
#endif
};

}  // namespace bubble
