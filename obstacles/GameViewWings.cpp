// The winged bubbles of a drop, owned by the obstacle subsystem: which bubbles fly, and the free
// cells they land in.

#include <algorithm>

#include "board/Bubble.h"
#include "board/GameView.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "obstacles/BubbleObstacle.h"
#include "obstacles/FlyController.h"
#include "obstacles/WingsObstacle.h"

namespace bubble {
namespace {

// Neighbour indexes in the numbering that GetNeighborRC takes.
constexpr int kLowerLeft = 4;
constexpr int kLowerRight = 5;
// Counted upwards from the last busy row: with that row at 10, rows 10 to 5 are scanned.
constexpr int kScannedRows = 6;

bool Contains(const std::vector<Vector2Int>& cells, Vector2Int cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace

// Prepares a controller on each winged bubble, walking the drop from back to front, and returns
// how many it prepared. While bossHitFlag is set it prepares none and returns 0.
int GameView::FindWingsObstacles(const std::vector<Bubble*>& dropList) {
  if (boss.bossHitFlag) return 0;
  int count = 0;
  for (auto it = dropList.rbegin(); it != dropList.rend(); ++it) {
    Bubble* b = *it;
    auto* wings = b ? dynamic_cast<WingsObstacle*>(b->FindObstacleWithPriority(BubbleObstacle::kWingsPriority)) : nullptr;
    if (!wings) continue;
    auto* fly = b->gameObject()->GetComponent<FlyController>();
    // A controller left on the bubble is reused rather than doubled, and InitParam sets it up
    // again either way.
    if (!fly) fly = b->gameObject()->AddComponent<FlyController>();
    fly->InitParam(this, b, wings);
    ++count;
  }
  return count;
}

GameView::BubblePosForWings GameView::FindNeighborForWings(const Bubble* bubble, int index) const {
  if (!bubble) return {};
  // This cell has its row in y and its column in x, the reverse of the cells from GetNeighborRC,
  // hence the swapped arguments.
  const Vector2Int cell = LocateBubble(bubble->gameObject());
  return FindNeighborForWings(cell.y, cell.x, index);
}

GameView::BubblePosForWings GameView::FindNeighborForWings(int rowFromTop, int colFromLeft, int index) const {
  const Vector2Int n = GetNeighborRC(rowFromTop, colFromLeft, index);
  // Free means inside the columns, not above row 0 and empty. Rows have no lower limit here, so
  // cells below the last busy row qualify. The position is returned even when it is not valid.
  const bool valid = n.x >= 0 && n.y >= 0 && n.y < colCount() && !GetBubbleAtCell(n.x, n.y);
  return {valid, n};
}

// Rebuilds wingsEndList in two steps: free cells under the bubbles of the scanned rows, then, if
// those are too few, further cells reached from the lowest ones. The first step is not trimmed, so
// the list can hold more than wingsCount cells; it can also end up shorter.
void GameView::FindEmptyBubbleRowsPos(int wingsCount) {
  std::vector<Vector2Int>& ends = obstacles.wingsEndList;
  ends.clear();
  if (wingsCount <= 0) return;
  std::vector<Vector2Int> frontier;
  const int bottom = std::max(lastBusyRow(), 0);
  auto add = [&](Vector2Int cell, int row) {
    if (Contains(ends, cell)) return;
    ends.push_back(cell);
    // Only cells found from the bottom row seed the widening below.
    if (row == bottom) frontier.push_back(cell);
  };
  for (int row = bottom; row >= 0 && row > bottom - kScannedRows; --row) {
    for (int col = 0; col < colCount(); ++col) {
      if (!GetBubbleAtCell(row, col)) {
        // An empty cell in row 0 has no bubble above it to find it as a neighbour, so it is added
        // directly.
        if (row == 0) add({0, col}, row);
        continue;
      }
      for (int dir : {kLowerLeft, kLowerRight})
        if (const BubblePosForWings n = FindNeighborForWings(row, col, dir); n.valid) add(n.pos, row);
    }
  }
  // Each pass adds at least one new cell or empties the frontier, so the loop ends.
  while (static_cast<int>(ends.size()) < wingsCount && !frontier.empty()) {
    std::vector<Vector2Int> widened;
    for (Vector2Int cell : frontier)
      for (int dir : {kLowerLeft, kLowerRight})
        if (const BubblePosForWings n = FindNeighborForWings(cell.x, cell.y, dir);
            n.valid && !Contains(ends, n.pos) && !Contains(widened, n.pos))
          widened.push_back(n.pos);
    // Trims to what is still missing: with 7 wings and 5 cells, 2 of the new ones stay.
    RemoveNeedlessPos(widened, wingsCount - static_cast<int>(ends.size()));
    ends.insert(ends.end(), widened.begin(), widened.end());
    frontier = std::move(widened);
  }
}

// Erases random cells until `keep` are left. Each draw of 0.5 or more steps on to the next cell,
// wrapping at the end, so front cells go more often: with even draws over three cells the chances
// are 4/7, 2/7 and 1/7.
void GameView::RemoveNeedlessPos(std::vector<Vector2Int>& cells, int keep) const {
  keep = std::max(keep, 0);
  engine::Random& random = engine::Random::Shared();
  while (static_cast<int>(cells.size()) > keep) {
    std::size_t at = 0;
    while (random.Range(0.f, 1.f) >= 0.5f) at = (at + 1) % cells.size();
    cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(at));
  }
}

// Takes the chosen cell out of the list, so two callers do not get the same entry; an empty list
// gives nullopt.
std::optional<Vector2Int> GameView::GetRandomEndPos() {
  std::vector<Vector2Int>& ends = obstacles.wingsEndList;
  if (ends.empty()) return std::nullopt;
  const int index = engine::Random::Shared().Range(0, static_cast<int>(ends.size()));
  const Vector2Int cell = ends[static_cast<std::size_t>(index)];
  ends.erase(ends.begin() + index);
  return cell;
}

}  // namespace bubble
