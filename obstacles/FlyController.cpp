/*
 * Carries a cut-off winged bubble through a short fall, a tweened flight and a landing on a free
 * cell. InitParam must run before Start, which otherwise sets no timers. Each way out ends in
 * Finish, which keeps the board's count of flights right.
 */
#include "obstacles/FlyController.h"

#include <vector>

#include "board/Bubble.h"
#include "board/GameView.h"
#include "core/resources/AnimationEvent.h"
#include "core/resources/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Physics2D.h"
#include "engine/Rigidbody2D.h"
#include "engine/World.h"
#include "obstacles/WingsObstacle.h"

namespace bubble {

void FlyController::InitParam(GameView* gameView, Bubble* bubble, WingsObstacle* wings) {
  mGameView = engine::Handle<GameView>(gameView);
  mBubble = engine::Handle<Bubble>(bubble);
  wingsObstacle = engine::Handle<WingsObstacle>(wings);
  if (wings)
    if (AnimationEvent* relay = wings->beetleEvent.get()) relay->OnEventTriggerHandler.Join([this] { OnBubbleFly(); });
  // Counts a flight once even if InitParam is called again during it, since Finish takes off only
  // one.
  if (!flying_ && gameView) ++gameView->obstacles.flyingCount;
  flying_ = true;
}

void FlyController::Start() {
  if (!flying_) return;
  Invoke("FirstFlap", kFirstFlapSeconds, [this] {
    if (WingsObstacle* w = wingsObstacle.get()) w->PlayAnim(0);
  });
  // Both timers run from Start, so the flap comes at 0.2 s and the flight at 0.7 s.
  Invoke("Fly", kFirstFlapSeconds + kFallSeconds, [this] { Fly(); });
}

void FlyController::Fly() {
  Bubble* b = mBubble.get();
  GameView* view = mGameView.get();
  if (!b || !view) {
    Finish();
    return;
  }
  engine::GameObject* o = b->gameObject();
  // The fall and the body must be stopped first, or physics would pull against the tween that
  // moves the same object.
  engine::Physics2D::Of(world()).StopFall(o);
  if (auto* body = o->GetComponent<engine::Rigidbody2D>()) {
    body->SetVelocity({0.f, 0.f});
    body->SetGravityScale(0.f);
    world().Destroy(body);
  }
  if (WingsObstacle* w = wingsObstacle.get()) w->PlayAnim(1);
  const std::optional<Vector2Int> cell = view->GetRandomEndPos();
  if (!cell) {
    // Every flying bubble has a cell of its own; should the search come short, this one falls.
    engine::Log::Error("FlyController: no free cell for a winged bubble; it falls");
    world().Destroy(o, kFlightSeconds);
    Finish();
    return;
  }
  endPosRowCol = *cell;
  endPos = view->GetCellCenterWorldPosition(cell->x, cell->y);
  move_ = engine::Tween::MoveTo(o, endPos, kFlightSeconds).SetEase(engine::Ease::OutQuad).OnComplete([this] { MoveEnd(); });
}

void FlyController::OnBubbleFly() {
  if (GameView* view = mGameView.get()) view->PlayClampSound("wings_fly");
}

void FlyController::MoveEnd() {
  Bubble* b = mBubble.get();
  GameView* view = mGameView.get();
  if (!b || !view || !flying_) {
    Finish();
    return;
  }
  if (WingsObstacle* w = wingsObstacle.get()) w->PlayAnim(WingsObstacle::kLandingAnim);
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayObstacleSound("wings_change");
  if (const auto* list = b->obstacles()) {
    // Walks a copy because RemoveObstacleFromList changes the bubble's own list. The handles give
    // null for an obstacle that has gone meanwhile.
    const std::vector<engine::Handle<BubbleObstacle>> snapshot = *list;
    for (const auto& handle : snapshot)
      if (BubbleObstacle* o = handle.get(); o && o->EarlyTakeHit(nullptr)) b->RemoveObstacleFromList(o);
  }
  view->SetBubbleAtCell(endPosRowCol.x, endPosRowCol.y, b, true, true);
  b->ResetParam();
  b->dropFlag = false;
  Finish();
}

void FlyController::OnDestroy() { Finish(); }

void FlyController::Finish() {
  // Lets Finish be called again: OnDestroy after a landing must not take a second flight off the
  // count.
  if (!flying_) return;
  flying_ = false;
  GameView* view = mGameView.get();
  if (!view) return;
  if (view->obstacles.flyingCount > 0) --view->obstacles.flyingCount;
  // With two flights the first landing takes the count from 2 to 1 and the round keeps waiting;
  // the second brings it to 0 and sets the flag.
  if (view->obstacles.flyingCount == 0) view->round.flyEndFlag = true;
}

}  // namespace bubble
