/*
 * Works out how high the board must stand for its lowest busy row to keep a set distance from the
 * launcher, and moves it there. SetGameView must come first, since the heights are taken from the
 * view. AdjustBoardPosition and SetInitPosition turn a target into a step for StartMove, whose
 * tween ends in OnAdjustBoardPositionFinish.
 */
#include "board/BoardMovement.h"

#include <algorithm>
#include <cmath>

#include "board/GameView.h"
#include "board/GameViewHelper.h"
#include "core/common/EventDef.h"
#include "core/common/EventDispatcher.h"
#include "core/common/GameData.h"
#include "engine/GameObject.h"
#include "engine/SortingGroup.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "launcher/Emitter.h"

namespace bubble {

void BoardMovement::SetGameView(GameView* view) {
  gameView_ = view;
  // Derived once, so `distance` must have its template value before the board hands itself over.
  if (view) reindeerDistance = distance - GameViewHelper::GetRowDistance(view->bubbleRadius());
}

float BoardMovement::TargetHeight() const {
  GameView* view = gameView_.get();
  if (!view) return gameObject()->position().y;
  const int row = view->lastBusyRow();
  if (row < 0) return view->viewportTop;
  const float d = GameData::Instance().christmasLevel ? reindeerDistance : distance;
  const float boardY = gameObject()->position().y;
  const float rowY = view->GetCellCenterWorldPosition(row, 0).y;
  const Emitter* emitter = view->emitter();
  const float launcherY = emitter ? emitter->gameObject()->position().y : 0.f;
  // With the board at 2, its lowest row at 1, the launcher at -5 and d = 8, the target is 2 + 8 -
  // (1 + 5) = 4: the row rises by 2 to 3, which is 8 above the launcher. When few rows are busy,
  // viewportTop wins and the row stays higher than d.
  return std::max(boardY + d - (rowY - launcherY), view->viewportTop);
}

void BoardMovement::AdjustBoardPosition(float speed, bool needSorting, bool boss) {
  const float target = TargetHeight();
  const float local = gameObject()->localPosition().y;
  // No tween starts here, so no EVENT_SET_BOARD_END follows from this call.
  if (std::abs(target - local) < kSameHeight) return;
  if (needSorting && !boss) {
    auto* group = gameObject()->GetComponent<engine::SortingGroup>();
    if (!group) group = gameObject()->AddComponent<engine::SortingGroup>();
    group->SetSortingOrder(kSetUpSortingOrder);
    sortingGroup = group;
  }
  StartMove(target - local, speed);
}

void BoardMovement::SetInitPosition(bool bossLevel, bool needMove) {
  GameView* view = gameView_.get();
  if (!view) return;
  const float h = bossLevel ? view->viewportTop : view->viewportBottom;
  engine::GameObject* self = gameObject();
  if (needMove) {
    const float local = self->localPosition().y;
    if (std::abs(h - local) < kSameHeight) return;
    StartMove(h - local, kInitMoveSpeed);
    return;
  }
  const engine::Vec2 p = self->position();
  self->SetPosition({p.x, h});
}

void BoardMovement::StartMove(float dy, float speed) {
  // The tween holds a handle, not `this`, so a component destroyed during the move is skipped at
  // the end.
  engine::Handle<BoardMovement> self(this);
  engine::Tween::MoveBy(gameObject(), {0.f, dy}, 0.0, engine::Space::Local)
      .SetSpeed(speed)
      .SetEase(engine::Ease::Linear)
      .SetName(kMoveName)
      .OnComplete([self] {
        if (BoardMovement* b = self.get()) b->OnAdjustBoardPositionFinish();
      });
  isMoving_ = true;
}

void BoardMovement::OnAdjustBoardPositionFinish() {
  // Cleared before the event, so listeners see the board at rest and may start another move.
  isMoving_ = false;
  EventDispatcher::TriggerEvent(EventDef::EVENT_SET_BOARD_END);
  if (engine::SortingGroup* group = sortingGroup.get()) world().Destroy(group);
  sortingGroup.reset();
}

}  // namespace bubble
