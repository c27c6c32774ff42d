#pragma once
// Makes the components of the shot flight, the landing effects and the top bar known to object
// templates by name: BubbleMovement, RippleEffector, DestroyDelay and GameScoreManager, with the
// engine's TrailRenderer (fields: time, startWidth, endWidth, startColor, endColor as
// [r, g, b, a]). Called by BoardComponents::Register; repeated calls change nothing.

namespace bubble {

class FlightComponents {
 public:
  /// Registers everything above; idempotent.
  static void Register();
};

}  // namespace bubble
