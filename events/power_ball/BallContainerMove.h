#pragma once
// The drum of the power-ball draw machine: in each fixed step it is turned to speed × cos(t)
// degrees (t the game time in seconds), so it swings between -speed and +speed with a period of
// 2π s and the balls inside swing with it. StopMove stops it where it stands.
//
// A component on the drum's object in the draw dialog's template. Main thread only.

#include "engine/Component.h"

namespace bubble {

class BallContainerMove : public engine::Component {
 public:
  /// The swing's amplitude, in degrees (a template value).
  float speed = 20.f;

  void FixedUpdate() override;
  /// Stops the swing (the component is disabled).
  void StopMove();
};

}  // namespace bubble
