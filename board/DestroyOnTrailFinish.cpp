/*
 * Watches the particle count of the trail systems from frame to frame and removes the object when
 * it falls to zero.
 */
#include "board/DestroyOnTrailFinish.h"

#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/World.h"

namespace bubble {

void DestroyOnTrailFinish::Start() {
  for (auto* ps : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) _particleSystems.emplace_back(ps);
}

void DestroyOnTrailFinish::Update() {
  int count = 0;
  for (const auto& h : _particleSystems) {
    const engine::ParticleSystem* ps = h.get();
    if (!ps || !ps->gameObject()->name().ends_with(kTrailSuffix)) continue;
    count += ps->particleCount();
    if (count > 0) break;  // one live trail is enough to wait another frame
  }
  // Counts of 0, 0, 3, 0 remove the object in the fourth frame: the zeros before the first
  // particle do not count as an end.
  if (count == 0 && _oldParticleCount != 0 && !gameObject()->IsDestroying()) world().Destroy(gameObject());
  _oldParticleCount = count;
}

}  // namespace bubble
