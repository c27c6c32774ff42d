#pragma once
// Makes the board's effect components known to object templates by name: MoveAndRotate,
// PinwheelEffectMove (the blade's trigger collider is the collider on the same object),
// BubbleDropMove, DropEffector, DestroyOnParticleFinish and DestroyOnTrailFinish; none reads
// template fields. Called by BoardComponents::Register; repeated calls change nothing.

namespace bubble {

class EffectComponents {
 public:
  /// Registers everything above; idempotent.
  static void Register();
};

}  // namespace bubble
