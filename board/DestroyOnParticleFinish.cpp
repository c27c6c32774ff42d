/*
 * Collects the particle systems at Start and polls them every frame, removing the object when none
 * plays.
 */
#include "board/DestroyOnParticleFinish.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/World.h"

namespace bubble {

void DestroyOnParticleFinish::Start() {
  for (auto* ps : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) _particleSystems.emplace_back(ps);
}

void DestroyOnParticleFinish::Update() {
  // A system already destroyed counts as finished, and an object without systems is removed at its
  // first Update.
  const bool playing = std::any_of(_particleSystems.begin(), _particleSystems.end(), [](const auto& h) {
    const engine::ParticleSystem* ps = h.get();
    return ps && ps->isPlaying();
  });
  if (!playing && !gameObject()->IsDestroying()) world().Destroy(gameObject());
}

}  // namespace bubble
