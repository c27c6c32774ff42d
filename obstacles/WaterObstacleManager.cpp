/*
 * Spread scans the rows from the bottom upwards and each row from column 0, looking for water. At
 * a water bubble it tries the side cells and then the two below through TryWater, and leaves the
 * row after the first success. Because the scan moves upwards, water passed down lands in a row
 * already done and does not spread again in the same step.
 */
#include "obstacles/WaterObstacleManager.h"

#include <algorithm>

#include "board/Bubble.h"
#include "board/GameView.h"
#include "engine/GameObject.h"
#include "obstacles/WaterObstacle.h"

namespace bubble {
namespace {

constexpr int kLowerLeft = 4;  // neighbour directions
constexpr int kLowerRight = 5;

bool HasWater(const Bubble* b) {
  const auto* list = b ? b->obstacles() : nullptr;
  if (!list) return false;
  return std::any_of(list->begin(), list->end(), [](const auto& h) { return dynamic_cast<WaterObstacle*>(h.get()); });
}

bool RowHasWater(const GameView& view, int row) {
  for (int col = 0; col < view.colCount(); ++col)
    if (HasWater(view.GetBubbleAtCell(row, col))) return true;
  return false;
}

}  // namespace

bool WaterObstacleManager::CheckBubbleSpreadable(const Bubble* bubble) {
  const auto* list = bubble->obstacles();
  if (!list) return true;
  for (const auto& h : *list) {
    const BubbleObstacle* o = h.get();
    if (!o) continue;
    if (!o->combinable() || dynamic_cast<const WaterObstacle*>(o)) return false;
  }
  return true;
}

// Without a view each column becomes 0. The inner max keeps the upper bound at 0 or more, which
// std::clamp needs, and the row has no upper limit here.
Vector2Int WaterObstacleManager::Clamp(int col, int row) const {
  const GameView* view = gameView.get();
  const int lastCol = view ? view->colCount() - 1 : 0;
  return {std::clamp(col, 0, std::max(lastCol, 0)), std::max(row, 0)};
}

bool WaterObstacleManager::TryWater(GameView& view, int row, int col) {
  Bubble* b = view.GetBubbleAtCell(row, col);
  if (!b || !CheckBubbleSpreadable(b)) return false;
  b->AddObstacle("WaterObstacle");
  return true;
}

void WaterObstacleManager::Spread() {
  GameView* view = gameView.get();
  if (!view) return;
  for (int row = view->lastBusyRow(); row >= 0; --row) {
    for (int col = 0; col < view->colCount(); ++col) {
      Bubble* b = view->GetBubbleAtCell(row, col);
      if (!b) continue;
      // Rows scrolled out of view never gain water: the step ends at the first such bubble.
      if (!view->IsBubbleInViewport(b->gameObject())) return;
      if (!HasWater(b)) continue;
      bool passed = false;
      // With water at columns 2 and 3, column 2 is refused by 3 and then tries 1.
      for (int side : {col + 1, col - 1}) {
        if (side >= 0 && side < view->colCount() && TryWater(*view, row, side)) {
          passed = true;
          break;
        }
      }
      // Going on in this row would reach the water just placed at col + 1 and pass it on again.
      if (passed) break;
      // Downwards only while the row below holds no water.
      if (RowHasWater(*view, row + 1)) break;
      bool down = false;
      for (int dir : {kLowerRight, kLowerLeft}) {
        const Vector2Int rc = GameView::GetNeighborRC(row, col, dir);
        // The neighbour holds its row in x, while Clamp takes the column first: x = 5, y = -1
        // becomes column 0, row 5.
        const Vector2Int cell = Clamp(rc.y, rc.x);
        if (TryWater(*view, cell.y, cell.x)) {
          down = true;
          break;
        }
      }
      if (down) break;
    }
  }
}

}  // namespace bubble
