/*
 * Recolours its bubble a short while after each round end. The event reaches ChangeColor, which
 * starts the animation and sound and leaves the recolouring itself to ChangeColorDelay.
 */
#include "obstacles/ColorChangeObstacle.h"

#include "board/Bubble.h"
#include "board/GameView.h"
#include "core/common/EventDef.h"
#include "core/common/EventDispatcher.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace bubble {

void ColorChangeObstacle::Start() {
  EventDispatcher::AddEventListener(EventDef::EVENT_ROUND_END, this, &ColorChangeObstacle::ChangeColor);
}

bool ColorChangeObstacle::Shielding(Bubble* /*source*/) { return false; }

bool ColorChangeObstacle::EarlyTakeHit(Bubble* /*source*/) {
  SelfDestroy();
  return true;
}

void ColorChangeObstacle::ChangeColor() {
  // A missing animator skips only the animation; the delayed recolouring below is still set up.
  if (engine::Animator* anim = animator.get()) anim->Play(kChangeAnim);
  if (GameView* view = gameView()) view->PlayClampSound("colorchange");
  Invoke("ChangeColorDelay", kChangeDelaySeconds, [this] { ChangeColorDelay(); });
}

void ColorChangeObstacle::ChangeColorDelay() {
  if (Bubble* b = bubble.get()) b->ChangeColors();
}

void ColorChangeObstacle::Read(ColorChangeObstacle& o, const nlohmann::json& f, const engine::TemplateContext& ctx) {
  if (engine::GameObject* anim = TemplateObject(f, "animator", ctx)) o.animator = anim->GetComponent<engine::Animator>();
}

}  // namespace bubble
