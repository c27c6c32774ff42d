/*
 * Passes the particle system's trigger report on to onTriggerEvent, once per report however many
 * particles entered: a report of 3 gives one call, a report of 0 gives none.
 */
#include "level_flow/ParticleTriggerHandler.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"

namespace bubble {

void ParticleTriggerHandler::Awake() {
  currentParticleSystem = gameObject()->GetComponent<engine::ParticleSystem>();
  engine::Handle<ParticleTriggerHandler> self(this);
  if (engine::ParticleSystem* system = currentParticleSystem.get())
    system->onTriggerEnter = [self](int entered) {
      if (ParticleTriggerHandler* handler = self.get()) handler->OnParticleTrigger(entered);
    };
}

void ParticleTriggerHandler::OnParticleTrigger(int entered) {
  if (entered > 0 && onTriggerEvent) onTriggerEvent();
}

}  // namespace bubble
