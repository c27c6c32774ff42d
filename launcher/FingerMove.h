#pragma once
// The moving finger of the first level's aiming guide: it strokes out along `speed` for
// `moveTime` seconds, back again, then hides itself and rests; the launcher counts the rest and
// wakes it with ResetParam. The strokes run on the fixed step, so they only move while the
// finger's object is active.
//
// Ownership: a component on the guide finger, a scene object of the launcher. Main thread only.

#include "engine/Component.h"
#include "engine/Math.h"

namespace bubble {

class FingerMove : public engine::Component {
 public:
  /// Strokes of one cycle: out and back.
  static constexpr int kStrokesPerCycle = 2;

  // --- set by the template ---
  /// Seconds of one stroke.
  float moveTime = 1.f;
  /// World units moved per fixed step, out; the stroke back moves by its negation.
  engine::Vec2 speed;

  // --- state ---
  float currentTime = 0.f;
  int counter = 0;
  /// The finger rests (hidden) until ResetParam.
  bool pause = false;

  void FixedUpdate() override;
  /// Starts the next cycle from where the finger stands: a new stroke out, not resting.
  void ResetParam();
};

}  // namespace bubble
