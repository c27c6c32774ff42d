#pragma once
// The ripple of a board bubble: pushes gathered during one frame move the bubble 0.2 units away
// along their sum and back, in 0.1 s each way. A push while a ripple runs is lost.
//
// Ownership: a component of every bubble object (the bubble template carries it). The ripple
// starts in the end-of-frame phase of the frame of the pushes; its moves are tweens that begin
// on the next frame.

#include "engine/Component.h"
#include "engine/Math.h"

namespace bubble {

class RippleEffector : public engine::Component {
 public:
  static constexpr float OFFSET_DISTANCE = 0.2f;  // world units out and back, whatever the push
  static constexpr double duration = 0.1;         // seconds each way

  /// Books a ripple along the sum of this frame's pushes; ignored while a ripple runs.
  void AddForce(engine::Vec2 force);

  bool isRunning() const { return isRunning_; }
  bool hasSchedule() const { return _hasSchedule; }

 private:
  engine::Routine Ripple();
  void OnCompleteForward(engine::Vec2 back);
  void OnCompleteBackward();

  engine::Vec2 _force;
  bool isRunning_ = false;
  bool _hasSchedule = false;
};

}  // namespace bubble
