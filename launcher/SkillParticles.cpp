/*
 * Records the drawing orders under a picture and reapplies them shifted. Collect has to run while
 * the orders are still the template's; after ApplyOrder it would record shifted values as the
 * base.
 */
#include "launcher/SkillParticles.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"

namespace bubble {

void SkillParticles::Collect(engine::GameObject* picture) {
  effects_.clear();
  if (!picture) return;
  for (engine::ParticleSystem* system : picture->GetComponentsInChildren<engine::ParticleSystem>(true))
    effects_.push_back({engine::Handle<engine::ParticleSystem>(system), system->sortingOrder()});
}

void SkillParticles::ApplyOrder(int shift) const {
  for (const Effect& effect : effects_)
    if (engine::ParticleSystem* system = effect.renderer.get()) system->SetSortingOrder(effect.templateOrder + shift);
}

}  // namespace bubble
