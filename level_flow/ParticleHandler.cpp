/*
 * Passes each collision report of the particle system on to onTriggerEvent. The callback holds a
 * handle instead of a raw pointer and checks it on every call, so a null handle makes the report
 * do nothing.
 */
#include "level_flow/ParticleHandler.h"

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ParticleSystem.h"

namespace bubble {

void ParticleHandler::Awake() {
  engine::Handle<ParticleHandler> self(this);
  if (auto* system = gameObject()->GetComponent<engine::ParticleSystem>())
    system->onCollision = [self] {
      if (ParticleHandler* handler = self.get()) handler->OnParticleCollision();
    };
}

void ParticleHandler::OnParticleCollision() {
  if (onTriggerEvent) onTriggerEvent();
}

}  // namespace bubble
