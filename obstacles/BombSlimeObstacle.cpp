/*
 * Answers a hit on the slime bomb with a burst or a plain removal. An unpowered hit, or one
 * without a source, passes Shielding and bursts in EarlyTakeHit; a powered one is shielded and
 * gets only as far as LateTakeHit. `neighbors` carries the reordered bubbles from the burst to
 * DestroyBubbleObj.
 */
#include "obstacles/BombSlimeObstacle.h"

#include "board/Bubble.h"
#include "board/GameView.h"
#include "core/resources/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace bubble {

bool BombSlimeObstacle::Shielding(Bubble* source) { return source && source->superPower() != SuperPower::None; }

bool BombSlimeObstacle::EarlyTakeHit(Bubble* /*source*/) {
  engine::Log::Info("爆炸并扩散slime");
  GameView* view = gameView();
  Bubble* b = bubble.get();
  if (view && b) neighbors = view->ChangeNeighborsOrder(b, GameView::kBurstNeighborSortingOrder);
  SetShown(bombEffect, true);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayObstacleSound("slimebomb");
  SetShown(render, false);
  DestroyBubbleDelay(kBurstSeconds);
  // The delayed destruction has already cleared the bomb's cell, yet `b` is still usable because
  // its object stays until kBurstSeconds have passed.
  if (view && b) view->SpreadBombSlime(b);
  return true;
}

bool BombSlimeObstacle::LateTakeHit(Bubble* /*source*/) {
  DestroyBubble();
  return false;
}

void BombSlimeObstacle::DestroyBubbleObj() {
  if (GameView* view = gameView()) view->ChangeNeighborsOrder(neighbors, GameView::BUBBLE_SORTING_ORDER);
  BubbleObstacle::DestroyBubbleObj();
}

void BombSlimeObstacle::Read(BombSlimeObstacle& o, const nlohmann::json& f, const engine::TemplateContext& ctx) {
  o.bombEffect = TemplateObject(f, "bombEffect", ctx);
  o.render = TemplateObject(f, "render", ctx);
}

}  // namespace bubble
