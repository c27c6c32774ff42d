#pragma once
// Pulls a bubble into a black hole: every frame it moves towards the hole, turns about it and
// shrinks, and on arrival leaves its cell, tells the hole and is destroyed.
//
// Ownership: added by the black-hole shot to each bubble it swallows; it lives on that bubble's
// object. `target` is a handle: a hole that is gone leaves the bubble where it is. The arrival's
// destroy takes effect at the end of the frame.

#include "board/Bubble.h"
#include "board/Vector2Int.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace bubble {

class MoveAndRotate : public engine::Component {
 public:
  /// Distance to the hole (world units, in the plane) at which a bubble has arrived.
  static constexpr float kArriveDistance = 0.05f;

  /// Sets the hole, the speed (world units per second), the turn (degrees per frame), the shrink
  /// (scale per second) and the swallowed bubble's cell (x = column, y = row).
  void InitParam(Bubble* blackHole, float speed, int turnDegrees, engine::Vec2 scaleSpeed, Vector2Int cell);

  void Update() override;
  void OnDestroy() override;

  bool arrived() const { return arrived_; }

  engine::Handle<Bubble> target;
  Vector2Int colRow;
  float moveSpeed = 0.f;
  int degree = 0;
  engine::Vec2 scale;

 private:
  void BubbleArrive();

  bool arrived_ = false;
};

}  // namespace bubble
