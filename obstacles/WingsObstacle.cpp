/*
 * A hit hands the wings to the inherited SelfDestroyDelay and returns true at once. PlayAnim
 * drives the beetle by index, using the handles that Read takes from the template.
 */
#include "obstacles/WingsObstacle.h"

#include "core/resources/AnimationEvent.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace bubble {

bool WingsObstacle::Shielding(Bubble* /*source*/) { return false; }

bool WingsObstacle::EarlyTakeHit(Bubble* /*source*/) {
  SelfDestroyDelay(kOffSeconds);
  return true;
}

void WingsObstacle::PlayAnim(int i) {
  // Indices 0 to 2 pass; -1 or 3 is logged and changes neither animation nor effect.
  if (i < 0 || i >= static_cast<int>(animNames.size())) {
    engine::Log::Error("WingsObstacle: no animation ", i);
    return;
  }
  if (engine::Animator* anim = beetle.get()) anim->Play(animNames[static_cast<std::size_t>(i)]);
  // This does not depend on the animator: index 2 shows the effect even when the beetle handle is
  // empty.
  if (i == kLandingAnim) SetShown(moveEndEffect, true);
}

void WingsObstacle::Read(WingsObstacle& o, const nlohmann::json& f, const engine::TemplateContext& ctx) {
  if (engine::GameObject* anim = TemplateObject(f, "beetle", ctx)) {
    o.beetle = anim->GetComponent<engine::Animator>();
    o.beetleEvent = anim->GetComponent<AnimationEvent>();
  }
  o.moveEndEffect = TemplateObject(f, "moveEndEffect", ctx);
}

}  // namespace bubble
