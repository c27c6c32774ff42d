/*
 * Walks a piece through a list of grid legs by tweening to one cell at a time. Each tween's
 * completion calls OnReindeerMoveEnd with the legs that remain, and the call with an empty list
 * ends the walk and lowers the view's move flag. `pos` takes the goal cell as a leg begins, not as
 * it ends, so CheckInLine compares the aim with the cell being walked to.
 */
#include "obstacles/ReindeerMovement.h"

#include <utility>

#include "board/BoardMovement.h"
#include "board/GameView.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "obstacles/ChristmasView.h"
#include "obstacles/SantaMovement.h"

namespace bubble {

void ReindeerMovement::Move(std::vector<Route> routes) { OnReindeerMoveEnd(std::move(routes)); }

void ReindeerMovement::OnReindeerMoveEnd(std::vector<Route> routes) {
  GameView* view = gameView.get();
  if (!view) return;
  BoardMovement* board = view->board();
  if (routes.empty()) {
    view->SetReindeerMoveFlag(false);
    // This also holds for a walk without legs: standing in row 0 is enough.
    if (pos.x == 0) view->SetReindeerMoveToTop(true);
    if (board) board->AdjustBoardPositionChristmas(std::nullopt);
    return;
  }
  view->SetReindeerMoveFlag(true);
  const Route route = routes.front();
  routes.erase(routes.begin());
  const engine::Vec2 worldTarget = view->GetCellCenterWorldPosition(route.pos.x, route.pos.y);
  engine::GameObject* self = gameObject();
  // A local goal stays fixed to the parent, which matters because the board may be told to scroll
  // while this leg is under way.
  const engine::Vec2 localTarget = self->parent() ? self->parent()->InverseTransformPoint(worldTarget) : worldTarget;
  engine::Handle<ReindeerMovement> handle(this);
  // The duration of 0 is only a filler: SetSpeed makes the time follow the distance, so 5 units
  // take 0.5 s.
  engine::Tween::MoveTo(self, localTarget, 0.0, engine::Space::Local)
      .SetSpeed(kMoveSpeed)
      .SetEase(engine::Ease::Linear)
      .OnComplete([handle, rest = std::move(routes)] {
        if (ReindeerMovement* r = handle.get()) r->OnReindeerMoveEnd(rest);
      });
  // Compared before `pos` is overwritten. Row 5 to row 3 climbs; a leg within one row does not,
  // and asks for no scrolling.
  const bool climbs = route.pos.x < pos.x;
  pos = route.pos;
  if (climbs && board) board->AdjustBoardPositionChristmas(route.pos.x);
  if (SantaMovement* santa = santaMovement.get()) santa->Move(worldTarget.x);
}

void ReindeerMovement::CheckInLine(std::optional<Vector2Int> linePos) {
  // No aim becomes {-1, -1}, which matches no cell of the grid, so the reindeer turns opaque.
  const Vector2Int line = linePos.value_or(Vector2Int{-1, -1});
  // The axes are swapped between the two: aim {4, 2} (column, row) matches `pos` {2, 4} (row,
  // column).
  if (line.y != pos.x) SetTransparency(false);
  else SetTransparency(line.x == pos.y);
}

void ReindeerMovement::SetTransparency(bool transparent) {
  // An aim update with an unchanged answer must not restart the fade.
  if (transparent == isTransparency) return;
  isTransparency = transparent;
  engine::Tween::FadeTo(gameObject(), transparent ? alpha : 1.f, transTime, true);
}

void ReindeerMovement::SetSantaMovement(SantaMovement* santa) { santaMovement = santa; }

void ReindeerMovement::MoveToRun(ChristmasView* view) {
  engine::Handle<ChristmasView> christmas(view);
  if (SantaMovement* santa = santaMovement.get()) santa->MoveToRun(view);
  engine::Handle<ReindeerMovement> handle(this);
  engine::Tween::MoveTo(gameObject(), kRunPosition, 0.0, engine::Space::Local)
      .SetSpeed(kMoveSpeed)
      .SetEase(engine::Ease::Linear)
      .OnComplete([handle, christmas] {
        if (ChristmasView* v = christmas.get()) v->StartRun(ChristmasView::kRunReindeerIn);
        if (ReindeerMovement* r = handle.get()) r->gameObject()->SetActive(false);
      });
}

}  // namespace bubble
