#pragma once
// The level map layer "Map".
// interim: only the flag the data hub sets when the game was opened through the re-engagement
// dialog; the layer itself, its pop-ups and its event entries come with the map work.

namespace bubble {

class MapLayer {
 public:
  /// Set by the data hub when the game was opened through the re-engagement dialog; the map
  /// reads and clears it.
  static inline bool NeedShowWagmoorBecauseOfRecommenDialog = false;
};

}  // namespace bubble
