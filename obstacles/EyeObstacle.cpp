/*
 * Keeps a two-state eye whose state is the index `count`. InitParam picks the object to show and
 * the first state, and from then on ChangeState flips the state at each round end and plays the
 * matching animation on that same object.
 */
#include "obstacles/EyeObstacle.h"

#include "board/Bubble.h"
#include "board/GameView.h"
#include "core/common/EventDef.h"
#include "core/common/EventDispatcher.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace bubble {

void EyeObstacle::Start() {
  EventDispatcher::AddEventListener(EventDef::EVENT_ROUND_END, this, &EyeObstacle::ChangeState);
}

bool EyeObstacle::Shielding(Bubble* /*source*/) { return false; }

bool EyeObstacle::EarlyTakeHit(Bubble* /*source*/) {
  SelfDestroy();
  return true;
}

void EyeObstacle::InitParam(int eyeState) {
  // The state indexes two-element arrays below, so a value such as 2 must be replaced before it
  // gets there.
  if (eyeState != kOpen && eyeState != kClosed) {
    engine::Log::Error("EyeObstacle: eye state ", eyeState, " is neither 0 nor 1; the eye starts open");
    eyeState = kOpen;
  }
  // Hiding both first leaves exactly one shown, even if InitParam runs again.
  for (const auto& anim : eyeAnims) SetShown(anim, false);
  eyeAnim = eyeAnims[static_cast<std::size_t>(eyeState)];
  SetShown(eyeAnim, true);
  count = eyeState;
}

void EyeObstacle::ChangeState() {
  // Goes 0 to 1 and 1 to 0, even when no animation can be played.
  count = (count + 1) % 2;
  if (engine::GameObject* o = eyeAnim.get())
    if (auto* anim = o->GetComponent<engine::Animator>()) anim->Play(animName[static_cast<std::size_t>(count)]);
  if (GameView* view = gameView()) view->PlayClampSound("binary_stone");
}

void EyeObstacle::Read(EyeObstacle& o, const nlohmann::json& f, const engine::TemplateContext& ctx) {
  o.eyeAnims[0] = TemplateObject(f, "eyeOpen", ctx);
  o.eyeAnims[1] = TemplateObject(f, "eyeClosed", ctx);
}

void EyeObstacle::InitFromBubble(Bubble& owner) { InitParam(owner.bubbleModel().eyeState); }

}  // namespace bubble
