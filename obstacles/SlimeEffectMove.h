#pragma once
// One slime blob thrown by a bursting slime bomb: it flies from the bomb to its target bubble,
// splashes there and, 0.15 s after it arrives, puts a slime on the target (a target that has one
// keeps it; the second is refused).
//
// Ownership: a component on the blob, which is a child of its target: the blob ends with the
// target, or by itself `bombTime` seconds after it arrived.

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace bubble {

class Bubble;

class SlimeEffectMove : public engine::Component {
 public:
  /// Seconds from the splash to the slime on the target.
  static constexpr float kSlimeDelaySeconds = 0.15f;

  /// Keeps the target and puts the blob at the bomb's world position.
  void InitParam(Bubble* target, engine::Vec2 startPosition);
  /// The flight to the target's centre starts.
  void Start() override;
  /// The arrival: splash, the slime a moment later, the blob's end after `bombTime`.
  void MoveEnd();

  float moveTime = 0.3f;  // seconds of the flight
  float bombTime = 0.6f;  // seconds from the arrival to the blob's end
  engine::Handle<engine::GameObject> bombEffect;
  engine::Handle<engine::GameObject> render;
  engine::Handle<Bubble> bubble;
};

}  // namespace bubble
