/*
 * Turns a plain hit into a burst that burns the surroundings, while a powered hit takes the
 * LateTakeHit path and starts no burn. The bubble carries the Fire power from its setup on.
 */
#include "obstacles/FireObstacle.h"

#include "board/Bubble.h"
#include "board/GameView.h"
#include "core/resources/AudioManager.h"
#include "engine/GameObject.h"

namespace bubble {

// A null source counts as plain, so it is not shielded against.
bool FireObstacle::Shielding(Bubble* source) { return source && source->superPower() != SuperPower::None; }

bool FireObstacle::EarlyTakeHit(Bubble* /*source*/) {
  SetShown(moveEndEffect, false);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayObstacleSound("slimebomb");
  SetShown(bombEffect, true);
  SetShown(render, false);
  // The end is only scheduled here, so the bubble is still there as the centre of the burn started
  // below.
  DestroyBubbleDelay(kBurstSeconds);
  GameView* view = gameView();
  if (Bubble* b = bubble.get(); view && b) view->FireBubbles(b);
  return true;
}

bool FireObstacle::LateTakeHit(Bubble* /*source*/) {
  DestroyBubble();
  return false;
}

void FireObstacle::ShowMoveEndEffect() { SetShown(moveEndEffect, true); }

void FireObstacle::Read(FireObstacle& o, const nlohmann::json& f, const engine::TemplateContext& ctx) {
  o.bombEffect = TemplateObject(f, "bombEffect", ctx);
  o.render = TemplateObject(f, "render", ctx);
  o.moveEndEffect = TemplateObject(f, "moveEndEffect", ctx);
}

void FireObstacle::InitFromBubble(Bubble& owner) { owner.UpgradeBubble(SuperPower::Fire); }

}  // namespace bubble
