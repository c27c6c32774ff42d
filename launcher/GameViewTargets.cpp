// The super powers' target finders of the board, owned by the launcher subsystem.
//
// interim: the aim-line colouring waits for the launcher's aim line.
//
// The boss rule: on a boss run the bomb, black hole, lightning, pierce and kite add the boss's
// bubble (which is in no cell) to the group they are building when one of their valid cells lies
// within reach of the boss, before that cell's own bubble, and only once per power
// (GameView::CheckBossIn with the boss's hit mark). The pinwheel meets the boss by its trigger.

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "board/Bubble.h"
#include "board/GameView.h"
#include "board/GameViewHelper.h"
#include "engine/GameObject.h"
#include "obstacles/BossObstacle.h"

namespace bubble {
namespace {

using Cell = std::pair<int, int>;  // (row, column), unchecked

// Cells at hex distance 1..count from `centre`, ring by ring. Off-grid cells take part in the
// walk, so that a ring near a wall or the top keeps its true shape; they are dropped later.
std::vector<std::vector<Cell>> CellRings(Cell centre, int count) {
  std::map<Cell, int> seen{{centre, 0}};
  std::vector<std::vector<Cell>> rings;
  std::vector<Cell> frontier{centre};
  for (int depth = 1; depth <= count; ++depth) {
    std::vector<Cell> next;
    for (const Cell& c : frontier) {
      for (int dir = 0; dir < GameViewHelper::kDirectionCount; ++dir) {
        const Vector2Int rc = GameView::GetNeighborRC(c.first, c.second, dir);
        const Cell n{rc.x, rc.y};
        if (seen.emplace(n, depth).second) next.push_back(n);
      }
    }
    rings.push_back(next);
    frontier = std::move(next);
  }
  return rings;
}

bool IsValidCell(const GameView& view, int row, int col) { return row >= 0 && col >= 0 && col < view.colCount(); }

// The boss check of one valid cell: the boss's bubble joins `group` the first time a cell of
// the power reaches it.
void AddBossIfIn(const GameView& view, int row, int col, GameView::BubbleList& group) {
  if (!IsValidCell(view, row, col) || !view.CheckBossIn(row, col)) return;
  BossObstacle* boss = BossObstacle::Instance();
  boss->NeedHit = true;
  group.emplace_back(boss->bubble);
}

// The bubbles of the cells that lie on the grid and hold one, the shot itself left out, each
// cell after its boss check.
GameView::BubbleList BubblesAt(const GameView& view, const std::vector<Cell>& cells, const Bubble* shot) {
  GameView::BubbleList found;
  for (const Cell& c : cells) {
    AddBossIfIn(view, c.first, c.second, found);
    if (Bubble* b = view.GetBubbleAtCell(c.first, c.second); b && b != shot) found.emplace_back(b);
  }
  return found;
}

engine::Handle<Bubble> BubbleOrNull(const GameView& view, int row, int col, const Bubble* shot) {
  Bubble* b = view.GetBubbleAtCell(row, col);
  return b && b != shot ? engine::Handle<Bubble>(b) : engine::Handle<Bubble>();
}

// Rings around the located cell: ring 1 the six neighbours; ring 2 the cell itself and the twelve
// cells around ring 1; ring 3 the eighteen cells around ring 2.
std::vector<GameView::BubbleList> Rings(const GameView& view, const Bubble* shot, int count) {
  const Vector2Int at = view.LocateBubble(shot->gameObject());
  const Cell centre{at.y, at.x};
  std::vector<std::vector<Cell>> cells = CellRings(centre, count);
  if (cells.size() >= 2) cells[1].insert(cells[1].begin(), centre);
  std::vector<GameView::BubbleList> rings;
  for (const auto& ring : cells) rings.push_back(BubblesAt(view, ring, shot));
  return rings;
}

Vector2Int SnapToCell(const GameView& view, Bubble* bubble) {
  const Vector2Int at = view.LocateBubble(bubble->gameObject());
  bubble->gameObject()->SetPosition(view.GetCellCenterWorldPosition(at.y, at.x));
  return at;
}

constexpr int kUpRight = 1;  // neighbour directions
constexpr int kUpLeft = 2;
constexpr int kBombRings = 2;
constexpr int kMaxBlackHoleGrade = 3;
constexpr int kPierceLines = 5;
constexpr std::array<int, 7> kKiteWidths{1, 2, 3, 4, 3, 2, 1};
constexpr int kPinwheelSide = 3;       // cells on each side in the landing row
constexpr int kPinwheelAboveLeft = 4;  // columns left of the landing column in the row above (even row)
constexpr int kPinwheelAbove = 8;      // cells in the row above

}  // namespace

std::vector<GameView::BubbleList> GameView::FindNewBubbleToBomb(Bubble* bubble, int /*maxDepth*/) {
  if (!bubble) return {};
  return Rings(*this, bubble, kBombRings);
}

std::vector<GameView::BubbleList> GameView::FindBubbleToRemove(Bubble* bubble, int grade) {
  if (!bubble) return {};
  const int rings = std::clamp(grade, 1, kMaxBlackHoleGrade);
  std::vector<BubbleList> found = Rings(*this, bubble, rings);
  if (rings == 1) FindBubbleToFire(FindFireBubble(bubble), found, bubble);
  return found;
}

GameView::BubbleList GameView::FindBubbleToLightning(Bubble* bubble, int grade) {
  if (!bubble) return {};
  const Vector2Int at = LocateBubble(bubble->gameObject());
  const int reach = std::max(grade, 0) + 1;
  BubbleList found;
  for (int step : {1, -1}) {
    for (int i = 1; i <= reach; ++i) {
      AddBossIfIn(*this, at.y, at.x + step * i, found);
      if (Bubble* b = GetBubbleAtCell(at.y, at.x + step * i); b && b != bubble) found.emplace_back(b);
    }
  }
  return found;
}

std::vector<GameView::BubbleList> GameView::FindBubbleToPierce(Bubble* bubble) {
  if (!bubble) return {};
  const Vector2Int at = SnapToCell(*this, bubble);
  Vector2Int left{at.y, at.x};  // (row, column) of each diagonal's walker
  Vector2Int right = left;
  std::vector<BubbleList> lines;
  for (int i = 0; i < kPierceLines; ++i) {
    left = GetNeighborRC(left.x, left.y, kUpLeft);
    right = GetNeighborRC(right.x, right.y, kUpRight);
    BubbleList line;
    AddBossIfIn(*this, left.x, left.y, line);
    line.push_back(BubbleOrNull(*this, left.x, left.y, bubble));
    AddBossIfIn(*this, right.x, right.y, line);
    line.push_back(BubbleOrNull(*this, right.x, right.y, bubble));
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<GameView::BubbleList> GameView::FindBubbleToKite(Bubble* bubble) {
  if (!bubble) return {};
  const Vector2Int at = SnapToCell(*this, bubble);
  const int firstSide = GameViewHelper::RowParity(at.y) == 0 ? -1 : 1;
  std::vector<BubbleList> rows;
  for (std::size_t i = 0; i < kKiteWidths.size(); ++i) {
    const int row = at.y - static_cast<int>(i);
    if (row < 0) break;
    BubbleList line;
    for (int k = 0; k < kKiteWidths[i]; ++k) {
      // 0, first side 1, other side 1, first side 2...
      const int offset = k == 0 ? 0 : ((k % 2 == 1) ? firstSide : -firstSide) * ((k + 1) / 2);
      AddBossIfIn(*this, row, at.x + offset, line);
      if (Bubble* b = GetBubbleAtCell(row, at.x + offset); b && b != bubble) line.emplace_back(b);
    }
    rows.push_back(std::move(line));
  }
  return rows;
}

GameView::BubbleList GameView::FindBubbleToPinwheel(Bubble* bubble) {
  if (!bubble) return {};
  const Vector2Int at = LocateBubble(bubble->gameObject());
  BubbleList entries;
  for (int i = 1; i <= kPinwheelSide; ++i) entries.push_back(BubbleOrNull(*this, at.y, at.x - i, bubble));
  // The row above is shifted by half a cell: its eight cells within seven radii on either side.
  const int firstAbove = at.x - kPinwheelAboveLeft + GameViewHelper::RowParity(at.y);
  for (int i = 0; i < kPinwheelAbove; ++i) entries.push_back(BubbleOrNull(*this, at.y - 1, firstAbove + i, bubble));
  for (int i = kPinwheelSide; i >= 1; --i) entries.push_back(BubbleOrNull(*this, at.y, at.x + i, bubble));
  return entries;
}

void GameView::InitTipLineImages() {}

}  // namespace bubble
