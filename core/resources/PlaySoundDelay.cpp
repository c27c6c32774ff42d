/*
 * Start launches one coroutine that carries the object through its whole life: the sound comes at
 * 0.35 s, the removal at 1.35 s.
 */
#include "core/resources/PlaySoundDelay.h"

#include "core/resources/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace bubble {

void PlaySoundDelay::Start() { StartRoutine(Run()); }

engine::Routine PlaySoundDelay::Run() {
  co_await engine::WaitForSeconds(kSoundDelaySeconds);
  AudioManager::Play("firework");
  co_await engine::WaitForSeconds(kLingerSeconds);
  world().Destroy(gameObject());
}

}  // namespace bubble
