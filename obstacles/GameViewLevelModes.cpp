// The Christmas mode on the board, owned by the obstacle subsystem: the Christmas scene's set-up,
// the reindeer's goals and path after every round, its see-through aim, the end run, the row
// sweep that the Christmas scroll and the level's end sweep use, and the mode's flags.

#include <algorithm>
#include <deque>
#include <set>
#include <utility>

#include "board/BoardMovement.h"
#include "board/Bubble.h"
#include "board/Factory.h"
#include "board/GameScoreManager.h"
#include "board/GameView.h"
#include "board/GameViewHelper.h"
#include "core/common/GameData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TemplateLoader.h"
#include "engine/World.h"
#include "obstacles/ChristmasView.h"
#include "obstacles/ReindeerMovement.h"
#include "obstacles/SantaMovement.h"

namespace bubble {
namespace {

// Does nothing for null or for an object already on its way out, so both Clear methods below can
// run in any state, even before the first set-up.
void DestroyObject(engine::World& world, engine::GameObject* object) {
  if (object && !object->IsDestroying()) world.Destroy(object);
}

// Santa's movement of a new Christmas view, linked to the board and bounded so that `moveRange`
// columns stay free at each side.
SantaMovement* SetUpSanta(GameView& view, ChristmasView& christmas) {
  SantaMovement* santa = christmas.santaMovement();
  if (!santa) {
    engine::Log::Error("The Christmas view has no \"", ChristmasView::kSantaObject, "\" with its SantaMovement");
    return nullptr;
  }
  santa->gameView = &view;
  const int last = view.colCount() - 1;
  // A negative `moveRange` counts as 0 and a large one stops at the last column, so the lookups
  // below stay on the grid. With 11 columns and a range of 2, the limits come from columns 2 and
  // 8.
  const int range = std::clamp(santa->moveRange, 0, last);
  santa->SetSantaPosLimit(view.GetCellCenterWorldPosition(0, range).x,
                          view.GetCellCenterWorldPosition(1, std::max(0, last - range)).x);
  return santa;
}

}  // namespace

// Builds the view first and the reindeer second, because the reindeer needs Santa's movement.
// Either may fail alone: without a view the reindeer gets a null Santa, and without a reindeer the
// view stays while `christmas.reindeerMovement` stays empty, which the other methods check for.
void GameView::SetUpChristmasScene() {
  ClearChristmasView();
  ChristmasView* christmasScene = nullptr;
  if (christmasViewPrefab.empty() || !engine::TemplateLoader::Exists(christmasViewPrefab)) {
    engine::Log::Error("No Christmas view template \"", christmasViewPrefab, "\"; the level plays without Santa");
  } else if (engine::GameObject* o = engine::TemplateLoader::Instantiate(world(), christmasViewPrefab)) {
    o->SetParent(gameObject());
    christmasScene = o->GetComponent<ChristmasView>();
    if (!christmasScene) christmasScene = o->AddComponent<ChristmasView>();
    christmasScene->gameView = this;
    christmas.christmasView = christmasScene;
  }
  SantaMovement* santa = christmasScene ? SetUpSanta(*this, *christmasScene) : nullptr;

  ClearReindeerMovement();
  Factory* factory = Factory::Instance();
  engine::GameObject* reindeerObject = factory ? factory->CreateReindeer() : nullptr;
  if (!reindeerObject) {
    engine::Log::Error("No reindeer could be made; the Christmas level plays as an ordinary one");
    return;
  }
  auto* reindeer = reindeerObject->GetComponent<ReindeerMovement>();
  if (!reindeer) reindeer = reindeerObject->AddComponent<ReindeerMovement>();
  reindeer->gameView = this;
  reindeer->SetSantaMovement(santa);
  christmas.reindeerMovement = reindeer;

  // The start column lies inside the grid whatever its width.
  const int last = colCount() - 1;
  const int low = std::min(kReindeerStartColMin, last);
  const int high = std::min(kReindeerStartColMax, last);
  // In a cell, x is the row and y the column. The row is the one just below the last busy row.
  // `Range` leaves out its upper bound, hence `high + 1`: if both constants exceed a last column
  // of 4, low and high become 4 and Range(4, 5) gives 4.
  const Vector2Int start{lastBusyRow() + 1, engine::Random::Shared().Range(low, high + 1)};
  const engine::Vec2 at = GetCellCenterWorldPosition(start.x, start.y);
  if (engine::GameObject* b = boardObject()) reindeerObject->SetParent(b);
  // Set after the parenting, so that the change of parent cannot shift the reindeer off its cell.
  reindeerObject->SetPosition(at);
  reindeerObject->SetZ(0.f);
  // The next path search starts from this cell, so it must match the position set above.
  reindeer->pos = start;
  if (santa) santa->SetInitPos(at.x);
}

void GameView::AdjustChristmasPostion() {
  ReindeerMovement* reindeer = christmas.reindeerMovement.get();
  if (!reindeer) return;
  std::vector<Route> routes = FindChristmasPath(reindeer->pos);
  // The first route is the start cell itself with direction -1, not a leg to walk. Without a path,
  // `Move` still gets an empty list.
  if (!routes.empty()) routes.erase(routes.begin());
  reindeer->Move(std::move(routes));
}

// Works in two steps: a flood fill picks the goals in the highest reachable row, then
// `FindMovePath` takes the shortest path to one of them, the earlier goal on a tie. Both steps
// walk through `FindEmptyNeighbors`, so they agree on what is passable.
std::vector<Route> GameView::FindChristmasPath(Vector2Int start) {
  const std::vector<Vector2Int> goals = FindAvailableEmptyNeighbor(start.x, start.y);
  if (goals.empty()) return {};
  return GameViewHelper::FindMovePath(start, goals, [this](int row, int col) { return FindEmptyNeighbors(row, col); });
}

std::vector<Vector2Int> GameView::FindEmptyNeighbors(int row, int col) const {
  std::vector<Vector2Int> cells;
  for (int d = 0; d < GameViewHelper::kDirectionCount; ++d) {
    const Vector2Int n = GetNeighborRC(row, col, d);
    if (n.x < 0 || n.y < 0 || n.y >= colCount()) continue;
    // The row just below the grid counts as empty without a lookup, which lets a path lead round
    // under the bubbles. With 12 rows, row 11 needs an empty cell, row 12 passes and row 13 is
    // refused, which also keeps the search finite.
    const bool existingEmpty = n.x < rowCount() && !GetBubbleAtCell(n.x, n.y);
    if (existingEmpty || n.x == rowCount()) cells.push_back(n);
  }
  return cells;
}

std::vector<Vector2Int> GameView::FindAvailableEmptyNeighbor(int row, int col) const {
  const Vector2Int start{row, col};
  const bool startEmpty = !GetBubbleAtCell(row, col);
  // -1 means no row yet: from an occupied start the first cell found sets the mark, even if it
  // lies lower than the start.
  int best = startEmpty ? row : -1;
  std::vector<Vector2Int> goals;
  std::deque<Vector2Int> queue{start};
  std::set<std::pair<int, int>> visited{{row, col}};
  while (!queue.empty()) {
    const Vector2Int cell = queue.front();
    queue.pop_front();
    for (Vector2Int n : FindEmptyNeighbors(cell.x, cell.y)) {
      if (!visited.insert({n.x, n.y}).second) continue;
      queue.push_back(n);
      if (best == -1 || n.x < best) {
        // A higher row throws away the goals collected so far. From an empty start in row 5, cells
        // found in row 5 are collected, then the first one in row 4 replaces them all.
        goals.assign(1, n);
        best = n.x;
      } else if (n.x == best) {
        goals.push_back(n);
      }
    }
  }
  // Nothing higher than an empty start: the reindeer stays.
  if (startEmpty && best == row) goals.clear();
  return goals;
}

void GameView::SetReindeerTransparency(std::optional<Vector2Int> cell) {
  if (ReindeerMovement* reindeer = christmas.reindeerMovement.get()) reindeer->CheckInLine(cell);
}

void GameView::StartReindeerRun() {
  ReindeerMovement* reindeer = christmas.reindeerMovement.get();
  ChristmasView* view = christmas.christmasView.get();
  if (!reindeer || !view) {
    engine::Log::Warning("The Christmas end run has no ", reindeer ? "Christmas view" : "reindeer", "; it is skipped");
    // `MoveToRun` is not reached on this path, so the flag is lowered here.
    SetChristmasViewFlag(false);
    return;
  }
  reindeer->MoveToRun(view);
}

void GameView::ChristmasClearRow(int row) {
  // Raised before the sweep starts, because the sweep's end lowers it; a row with nothing to clear
  // still starts a sweep if none is running.
  SetChristmasClearFlag(true);
  ClearRow(row);
}

// Takes the row's bubbles off the grid at once but only queues their blasts, so the cells are free
// long before the last bubble bursts.
void GameView::ClearRow(int row) {
  if (row >= 0 && row < rowCount())
    for (int col = 0; col < colCount(); ++col)
      if (Bubble* b = GetBubbleAtCell(row, col)) {
        obstacles.clearList.emplace_back(b);
        SetBubbleAtCell(row, col, nullptr, false, true, false);
      }
  // One sweep at a time: a running one tests the queue at each step and so picks up rows added
  // meanwhile. A second would drain the same queue and break the pace.
  if (!obstacles.isClear) StartRoutine(StartClearBubble());
}

engine::Routine GameView::StartClearBubble() {
  obstacles.isClear = true;
  while (!obstacles.clearList.empty()) {
    Bubble* b = obstacles.clearList.front().get();
    // Removed before the blast, so whatever the blast sets off finds the queue without this entry.
    obstacles.clearList.erase(obstacles.clearList.begin());
    // A bubble gone since it was queued (a drop's end, say) scores nothing.
    if (b && !b->gameObject()->IsDestroying()) {
      b->BlastWithoutHit();
      if (GameScoreManager* score = GameScoreManager::Instance()) score->ShowCurrentScore(kSweepScore);
    }
    // Waits after the last entry and after vanished bubbles too: with 8 entries the flags drop 8
    // steps after the start, one step after the last blast.
    co_await engine::WaitForSeconds(kSweepStepSeconds);
  }
  obstacles.isClear = false;
  SetChristmasClearFlag(false);
  SetBlastAllBubbleFlag(false);
}

bool GameView::BlastAllBubble() {
  SetBlastAllBubbleFlag(true);
  const int last = lastBusyRow();
  // Rows are queued from the lowest up to row 0, which is also the order of the blasts.
  for (int row = last; row >= 0; --row) ClearRow(row);
  const bool special = christmas.reindeerMovement.get() != nullptr;
  if (!special)
    if (BoardMovement* b = board()) b->AdjustBoardPosition(kRoundBoardSpeed, false, false);
  if (obstacles.clearList.empty()) {
    // Nothing waits: a sweep that never started must not leave its flag up.
    if (!obstacles.isClear) SetBlastAllBubbleFlag(false);
    return false;
  }
  // The listeners hear of the win while blasts are still queued, not after the sweep.
  for (const auto& listener : onWin)
    if (listener) listener(true);
  return true;
}

void GameView::ClearChristmasView() {
  if (ChristmasView* view = christmas.christmasView.get()) DestroyObject(world(), view->gameObject());
  // Emptied at once, so later lookups get null rather than a view that is being destroyed.
  christmas.christmasView.reset();
}

void GameView::ClearReindeerMovement() {
  if (ReindeerMovement* reindeer = christmas.reindeerMovement.get()) DestroyObject(world(), reindeer->gameObject());
  christmas.reindeerMovement.reset();
  // Reset with the reindeer, so a new one does not start with the old one's state.
  christmas.reindeerMoveToTop = false;
}

void GameView::SetChristmasViewFlag(bool state) { christmas.christmasViewFlag = state; }

// Raised by `BlastAllBubble` and lowered at the end of whichever sweep empties the queue, or by
// `BlastAllBubble` itself when none is running.
void GameView::SetBlastAllBubbleFlag(bool state) { round.blastAllBubbleFlag = state; }

void GameView::SetReindeerMoveToTop(bool state) { christmas.reindeerMoveToTop = state; }

void GameView::SetReindeerMoveFlag(bool state) { christmas.reindeerMoveFlag = state; }

void GameView::SetChristmasBoardMoveFlag(bool state) { christmas.christmasBoardMoveFlag = state; }

void GameView::SetChristmasClearFlag(bool state) { christmas.christmasClearFlag = state; }

}  // namespace bubble
