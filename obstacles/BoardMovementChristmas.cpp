// The board's scroll on special Christmas levels, owned by the obstacle subsystem's Christmas
// mode: the board follows the reindeer up and sweeps the bubble rows it leaves far below.

#include <algorithm>
#include <cmath>

#include "board/BoardMovement.h"
#include "board/GameView.h"
#include "board/GameViewHelper.h"
#include "core/common/EventDef.h"
#include "core/common/EventDispatcher.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "launcher/Emitter.h"
#include "obstacles/ReindeerMovement.h"

namespace bubble {
namespace {

bool Approximately(float a, float b) { return std::abs(a - b) < BoardMovement::kSameHeight; }

// Without an emitter, heights are measured from world y 0.
float LauncherY(const GameView& view) {
  const Emitter* e = view.emitter();
  return e ? e->gameObject()->position().y : 0.f;
}

float RowY(const GameView& view, int row) { return view.GetCellCenterWorldPosition(row, 0).y; }

}  // namespace

// Keeps the lowest busy row at `reindeerDistance` above the launcher, or deals with rows too far
// below the reindeer. Without a given row or a reindeer, the last busy row stands in, so the gap
// is 0 and the first branch is skipped.
void BoardMovement::AdjustBoardPositionChristmas(std::optional<int> rowFromTop) {
  GameView* view = gameView_.get();
  if (!view) return;
  const int last = view->lastBusyRow();
  const ReindeerMovement* reindeer = view->christmas.reindeerMovement.get();
  const int reindeerRow = rowFromTop.value_or(reindeer ? reindeer->pos.x : last);
  const float rowDistance = GameViewHelper::GetRowDistance(view->bubbleRadius());
  const float boardY = gameObject()->position().y;
  const float local = gameObject()->localPosition().y;
  const float launcherY = LauncherY(*view);

  if (last >= 0 && last - reindeerRow > kChristmasRowsAbove) {
    if (rowFromTop) {
      // Raises the reindeer's row until the row kChristmasRowsAbove below it would sit
      // `reindeerDistance` above the launcher. If those rows span 6, the distance is 2, the row is
      // now 5 above the launcher and the board is at y 1, the target is 6 + 1 + 2 - 5 = 4: the
      // board rises 3 and the row ends 8 above. The target never goes under
      // `christmasBoardLowPos`.
      const float target = std::max(kChristmasRowsAbove * rowDistance + boardY + reindeerDistance -
                                        (RowY(*view, reindeerRow) - launcherY),
                                    christmasBoardLowPos);
      StartChristmasMove(target - local, true);
    } else {
      // Clears from the bottom up without moving the board. With the last row kChristmasRowsAbove
      // + 2 below the reindeer, the two lowest rows go.
      for (int row = last; row - reindeerRow > kChristmasRowsAbove; --row) view->ChristmasClearRow(row);
    }
    return;
  }

  float target = 0.f;
  bool clearRows = false;
  if (view->christmas.reindeerMoveToTop) {
    target = christmasBoardLowPos;
    clearRows = true;
  } else {
    if (last < 0) return;  // no bubble left to keep above the launcher
    const float dist = RowY(*view, last) - launcherY;
    if (Approximately(dist, reindeerDistance)) return;
    // With the last row 5 above the launcher, a wanted distance of 3 and the board at y 10, the
    // target is 8: the board sinks by 2.
    target = std::max(boardY + reindeerDistance - dist, christmasBoardLowPos);
  }
  // Leaving here, as in the returns above, starts no tween, so neither the move flag nor
  // EVENT_SET_BOARD_END follows.
  if (Approximately(target - local, 0.f)) return;
  StartChristmasMove(target - local, clearRows);
}

void BoardMovement::StartChristmasMove(float dy, bool clearRows) {
  engine::Handle<BoardMovement> self(this);
  // The pace comes from SetSpeed, hence the zero duration.
  engine::Tween::MoveBy(gameObject(), {0.f, dy}, 0.0, engine::Space::Local)
      .SetSpeed(kChristmasMoveSpeed)
      .SetEase(engine::Ease::Linear)
      .SetName(kMoveName)
      .OnUpdate([self, clearRows] {
        if (BoardMovement* b = self.get()) b->OnAdjustBoardPositionChristmasUpdate(clearRows);
      })
      .OnComplete([self] {
        if (BoardMovement* b = self.get()) b->OnAdjustBoardPositionChristmasFinish();
      });
  isMoving_ = true;
  if (GameView* view = gameView_.get()) view->SetChristmasBoardMoveFlag(true);
}

void BoardMovement::OnAdjustBoardPositionChristmasUpdate(bool clearRows) {
  GameView* view = gameView_.get();
  if (!clearRows || !view) return;
  const int last = view->lastBusyRow();
  if (last < 0) return;
  const float height = RowY(*view, last) - LauncherY(*view);
  // At most one row goes per update; the next update looks up the new last row, so several low
  // rows go one after another.
  if (height < reindeerDistance && !Approximately(height, reindeerDistance)) view->ChristmasClearRow(last);
}

void BoardMovement::OnAdjustBoardPositionChristmasFinish() {
  // Dropped before the event, so its listeners find the board at rest, while the view's own flag
  // falls only after the event.
  isMoving_ = false;
  EventDispatcher::TriggerEvent(EventDef::EVENT_SET_BOARD_END);
  if (GameView* view = gameView_.get()) view->SetChristmasBoardMoveFlag(false);
}

}  // namespace bubble
