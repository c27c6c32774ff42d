#pragma once
// The particle effects of a skill bubble's picture, kept with the drawing order each had in its
// template, so that a dialog can lift them above itself however often it is set up: each call
// places them at their template order plus the given shift, never adding up earlier shifts.
//
// Holds weak handles: renderers destroyed with their picture are skipped. Main thread only.

#include <vector>

#include "engine/Object.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace bubble {

class SkillParticles {
 public:
  /// Remembers every particle system under `picture` (inactive ones too) with its order now.
  void Collect(engine::GameObject* picture);
  /// Draws each effect at its template order + `shift`.
  void ApplyOrder(int shift) const;
  int count() const { return static_cast<int>(effects_.size()); }

 private:
  struct Effect {
    engine::Handle<engine::ParticleSystem> renderer;
    int templateOrder = 0;
  };
  std::vector<Effect> effects_;
};

}  // namespace bubble
