#pragma once
// On a particle system: calls `onTriggerEvent` once for every collision of its particles (the
// coins bouncing off a full piggy bank).

#include <functional>

#include "engine/Component.h"

namespace bubble {

class ParticleHandler : public engine::Component {
 public:
  std::function<void()> onTriggerEvent;

  /// Listens to the system on its object.
  void Awake() override;
  void OnParticleCollision();
};

}  // namespace bubble
