/*
 * Bursts on a plain hit and just removes the bubble on a powered one. The burst stores the
 * neighbours it reordered, and DestroyBubbleObj passes that same list back to undo the change.
 */
#include "obstacles/DyeingObstacle.h"

#include "board/Bubble.h"
#include "board/GameView.h"
#include "core/resources/AudioManager.h"
#include "engine/GameObject.h"

namespace bubble {

bool DyeingObstacle::Shielding(Bubble* source) { return source && source->superPower() != SuperPower::None; }

bool DyeingObstacle::EarlyTakeHit(Bubble* /*source*/) {
  GameView* view = gameView();
  Bubble* b = bubble.get();
  if (view && b) {
    neighbors = view->ChangeNeighborsOrder(b, GameView::kBurstNeighborSortingOrder);
    view->ChangeNeighborsColors(b);
  }
  SetShown(render, false);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayObstacleSound("Random_mine");
  // One second outlasts a blob's default 0.3 s flight and 0.3 s delay, so the recolouring comes
  // before the drawing order is restored.
  DestroyBubbleDelay(kBurstSeconds);
  return true;
}

bool DyeingObstacle::LateTakeHit(Bubble* /*source*/) {
  DestroyBubble();
  return false;
}

void DyeingObstacle::DestroyBubbleObj() {
  // Without a burst the list is empty.
  if (GameView* view = gameView()) view->ChangeNeighborsOrder(neighbors, GameView::BUBBLE_SORTING_ORDER);
  BubbleObstacle::DestroyBubbleObj();
}

void DyeingObstacle::Read(DyeingObstacle& o, const nlohmann::json& f, const engine::TemplateContext& ctx) {
  o.render = TemplateObject(f, "render", ctx);
}

}  // namespace bubble
