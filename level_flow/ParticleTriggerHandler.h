#pragma once
// On a particle system: calls `onTriggerEvent` once for each step in which particles of the
// system entered its trigger (the coins reaching the piggy bank).

#include <functional>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class ParticleSystem;
}

namespace bubble {

class ParticleTriggerHandler : public engine::Component {
 public:
  std::function<void()> onTriggerEvent;

  /// Listens to the system on its object.
  void Awake() override;
  /// The report of a step: `entered` particles came inside the trigger.
  void OnParticleTrigger(int entered);

 private:
  engine::Handle<engine::ParticleSystem> currentParticleSystem;
};

}  // namespace bubble
