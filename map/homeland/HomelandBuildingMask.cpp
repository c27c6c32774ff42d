/*
 * Runs the cover over a component under construction, either at once or as a timed routine behind
 * smoke. Both ways go through the same two steps: ShowMask(state) changes the cover, then
 * HideSmoke(state) clears the smoke. For Idle the first step hides the animator's object and runs
 * OnSmokeFinish, and the second deactivates the whole mask.
 */
#include "map/homeland/HomelandBuildingMask.h"

#include <utility>

#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"

namespace bubble {
namespace {

// The smoke's effect from its start: particle systems, and animated puffs drawn as pictures.
void RestartSmoke(engine::GameObject& object) {
  if (auto* particles = object.GetComponent<engine::ParticleSystem>()) {
    particles->Stop(true);
    particles->Play();
  }
  if (auto* puff = object.GetComponent<engine::Animator>(); puff && !puff->currentStateName().empty())
    puff->Play(puff->currentStateName(), 0.f);
  for (int i = 0; i < object.childCount(); ++i) RestartSmoke(*object.GetChild(i));
}

}  // namespace

void HomelandBuildingMask::ShowMask(HomelandPartState state, bool showSmoke) {
  gameObject()->SetActive(true);
  if (showSmoke) {
    // The old sequence has to stop first, or its pending HideSmoke would cut off the smoke of the
    // new one.
    StopRoutine(mSmoke);
    mSmoke = StartRoutine(ShowSmoke(state));
    return;
  }
  ShowMask(state);
  HideSmoke(state);
}

engine::Routine HomelandBuildingMask::ShowSmoke(HomelandPartState state) {
  if (engine::GameObject* puff = smoke.get()) {
    puff->SetActive(true);
    RestartSmoke(*puff);
  }
  co_await engine::WaitForSeconds(kCoverDelaySeconds);
  ShowMask(state);
  co_await engine::WaitForSeconds(kSmokeSeconds);
  HideSmoke(state);
}

void HomelandBuildingMask::ShowMask(HomelandPartState state) {
  engine::Animator* animator = anim.get();
  if (state == HomelandPartState::Idle) {
    if (animator) animator->gameObject()->SetActive(false);
    // Emptied before the call, so the handler runs once and may set a new OnSmokeFinish without
    // losing it.
    if (std::function<void()> finish = std::exchange(OnSmokeFinish, nullptr)) finish();
    return;
  }
  if (!animator) return;
  animator->gameObject()->SetActive(true);
  animator->Play(state == HomelandPartState::Upgrading ? kBuildingState : kBuiltState);
}

void HomelandBuildingMask::HideSmoke(HomelandPartState state) {
  if (engine::GameObject* puff = smoke.get()) puff->SetActive(false);
  if (state == HomelandPartState::Idle) HideMask();
}

void HomelandBuildingMask::HideMask() { gameObject()->SetActive(false); }

}  // namespace bubble
