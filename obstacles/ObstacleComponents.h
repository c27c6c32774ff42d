#pragma once
// The obstacle subsystem's components, registered once under their names: the seventeen
// obstacle kinds ("ChainObstacle"...; a bubble makes one from "Bubbles/" + that name) and the
// blobs that bursting slime bombs and dyes throw. The board's own registration calls this.

namespace bubble {

struct ObstacleComponents {
  /// Registers every kind and blob with its template field reader; repeated calls do nothing.
  static void Register();
};

}  // namespace bubble
