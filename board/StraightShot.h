#pragma once
// The flight of a fired bubble along a straight path with wall bounces, at the shot speed, to
// its landing cell, where ShotResolution resolves it.
//
// interim: the shot flight (BubbleMovement, with circle casts, triggers and the lost shot at the
// bottom) replaces this.
//
// Ownership: a component added to the shot's own object by Fire; it moves its object once per
// frame and ends with it. The path is taken when the shot is fired: nothing else moves the grid
// while a shot flies.

#include "board/ShotResolution.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace bubble {

class Bubble;

class StraightShot : public engine::Component {
 public:
  /// The shot's speed, in world units per second.
  static constexpr float kShotSpeed = 30.f;

  /// Sends the bubble off in `direction` from where it is; it lands and resolves on a later frame.
  static void Fire(Bubble* shot, engine::Vec2 direction);

  const ShotResolution::Path& path() const { return path_; }

 private:
  engine::Routine Fly();
  void Arrive();

  ShotResolution::Path path_;
};

}  // namespace bubble
