#pragma once
// Aiming the launcher by touch: a press on the board (not on the interface) starts the aim, a
// drag moves it, and the release shoots the head bubble towards the pointer. A tap is a press
// and a release at one point. The launcher refuses the shot while it has no control or for a
// direction that does not point up.
// interim: the launcher's own aiming, with the guide line, the aim limits and the swap by a tap
// on the launcher, comes with the launcher subsystem.
//
// A component on the launcher's object; it reads the engine's touch state once per frame.
// Main thread only.

#include <optional>
#include <set>

#include "engine/Component.h"
#include "engine/Math.h"

namespace bubble {

class EmitterTouchAim : public engine::Component {
 public:
  void Update() override;

  /// Whether a press on the board is being held.
  bool aiming() const { return mAiming; }
  /// The world point aimed at last; none before the first aim.
  std::optional<engine::Vec2> aimPoint() const { return mAimPoint; }

 private:
  /// Whether an interface object that takes touches lies under the screen point.
  bool OverInterface(engine::Vec2 screen) const;
  void Aim(engine::Vec2 screen);
  void Release(engine::Vec2 screen);

  bool mAiming = false;
  int mFinger = 0;
  std::optional<engine::Vec2> mAimPoint;
  std::set<int> mInterfaceFingers;  // pressed on the interface, until let go
};

}  // namespace bubble
