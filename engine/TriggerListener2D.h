#pragma once
// Receives the trigger reports of the physics step. A component implements it beside Component
// (`class BubbleMovement : public Component, public TriggerListener2D`); every such live component
// on either object of a pair is told.
//
// Calls come from the FixedStep phase, after bodies have moved. `other` is valid during the call
// only: keep a Handle<Collider2D> to hold on to it.

namespace engine {

class Collider2D;

class TriggerListener2D {
 public:
  virtual ~TriggerListener2D() = default;
  /// The pair (this object's collider, other) began to touch, one of them being a trigger.
  virtual void OnTriggerEnter2D(Collider2D* other) = 0;
  /// The pair stopped touching.
  virtual void OnTriggerExit2D(Collider2D* /*other*/) {}
};

}  // namespace engine
