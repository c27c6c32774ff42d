/*
 * Registers a cloud with the board and bursts it on a hit. The burst keeps the list of neighbours
 * it reordered, and DestroyBubbleObj later uses that list to restore them.
 */
#include "obstacles/CloudObstacle.h"

#include "board/Bubble.h"
#include "board/GameView.h"
#include "core/resources/AudioManager.h"
#include "engine/GameObject.h"

namespace bubble {

bool CloudObstacle::Shielding(Bubble* /*source*/) { return true; }

bool CloudObstacle::LateTakeHit(Bubble* /*source*/) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayObstacleSound("cloud");
  GameView* view = gameView();
  // The list is kept because the neighbours are restored from it, not by searching around the
  // cloud again.
  if (Bubble* b = bubble.get(); view && b) neighbors = view->ChangeNeighborsOrder(b, GameView::kBurstNeighborSortingOrder);
  SetShown(bombEffect, true);
  SetShown(render, false);
  // The board drops this cloud now, not 0.3 s later when the bubble goes.
  if (view) view->RemoveCloudObstacle(this);
  DestroyBubbleDelay(kBurstSeconds);
  return true;
}

void CloudObstacle::DestroyBubbleObj() {
  if (GameView* view = gameView()) view->ChangeNeighborsOrder(neighbors, GameView::BUBBLE_SORTING_ORDER);
  BubbleObstacle::DestroyBubbleObj();
}

void CloudObstacle::Read(CloudObstacle& o, const nlohmann::json& f, const engine::TemplateContext& ctx) {
  o.bombEffect = TemplateObject(f, "bombEffect", ctx);
  o.render = TemplateObject(f, "render", ctx);
}

void CloudObstacle::InitFromBubble(Bubble& owner) {
  if (GameView* view = owner.gameView()) view->AddCloudObstacle(this);
}

}  // namespace bubble
