// The super powers' target finders of the board, owned by the launcher subsystem.
//
// The boss rule: on a boss run the bomb, black hole, lightning, pierce and kite add the boss's
// bubble (which is in no cell) to the group they are building when one of their valid cells lies
// within reach of the boss, before that cell's own bubble, and only once per power
// (GameView::CheckBossIn with the boss's hit mark). The pinwheel meets the boss by its trigger.
// The aim line's previews use the same cores on a cell, without the boss rule (a preview marks
// no hit).

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "board/Bubble.h"
#include "board/GameView.h"
#include "board/GameViewHelper.h"
#include "engine/GameObject.h"
#include "launcher/TipLineColor.h"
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
// the power reaches it. Without `withBoss` (a preview) nothing is checked.
void AddBossIfIn(const GameView& view, int row, int col, GameView::BubbleList& group, bool withBoss) {
  if (!withBoss || !IsValidCell(view, row, col) || !view.CheckBossIn(row, col)) return;
  BossObstacle* boss = BossObstacle::Instance();
  boss->NeedHit = true;
  group.emplace_back(boss->bubble);
}

// The bubbles of the cells that lie on the grid and hold one, the shot itself left out, each
// cell after its boss check.
GameView::BubbleList BubblesAt(const GameView& view, const std::vector<Cell>& cells, const Bubble* shot, bool withBoss) {
  GameView::BubbleList found;
  for (const Cell& c : cells) {
    AddBossIfIn(view, c.first, c.second, found, withBoss);
    if (Bubble* b = view.GetBubbleAtCell(c.first, c.second); b && b != shot) found.emplace_back(b);
  }
  return found;
}

engine::Handle<Bubble> BubbleOrNull(const GameView& view, int row, int col, const Bubble* shot) {
  Bubble* b = view.GetBubbleAtCell(row, col);
  return b && b != shot ? engine::Handle<Bubble>(b) : engine::Handle<Bubble>();
}

// Rings around a cell: ring 1 the six neighbours; ring 2 the cell itself and the twelve cells
// around ring 1; ring 3 the eighteen cells around ring 2.
std::vector<GameView::BubbleList> RingsAt(const GameView& view, Cell centre, int count, const Bubble* shot,
                                          bool withBoss) {
  std::vector<std::vector<Cell>> cells = CellRings(centre, count);
  if (cells.size() >= 2) cells[1].insert(cells[1].begin(), centre);
  std::vector<GameView::BubbleList> rings;
  for (const auto& ring : cells) rings.push_back(BubblesAt(view, ring, shot, withBoss));
  return rings;
}

std::vector<GameView::BubbleList> Rings(const GameView& view, const Bubble* shot, int count) {
  const Vector2Int at = view.LocateBubble(shot->gameObject());
  return RingsAt(view, Cell{at.y, at.x}, count, shot, true);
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


// The cores of the finders, on a cell (x = column, y = row); `shot` is left out of what they
// find (null: nothing is), and `withBoss` applies the boss rule.
GameView::BubbleList LightningAt(const GameView& view, Vector2Int at, int grade, const Bubble* shot, bool withBoss) {
  const int reach = std::max(grade, 0) + 1;
  GameView::BubbleList found;
  for (int step : {1, -1}) {
    for (int i = 1; i <= reach; ++i) {
      AddBossIfIn(view, at.y, at.x + step * i, found, withBoss);
      if (Bubble* b = view.GetBubbleAtCell(at.y, at.x + step * i); b && b != shot) found.emplace_back(b);
    }
  }
  return found;
}

std::vector<GameView::BubbleList> PierceAt(const GameView& view, Vector2Int at, const Bubble* shot, bool withBoss) {
  Vector2Int left{at.y, at.x};  // (row, column) of each diagonal's walker
  Vector2Int right = left;
  std::vector<GameView::BubbleList> lines;
  for (int i = 0; i < kPierceLines; ++i) {
    left = GameView::GetNeighborRC(left.x, left.y, kUpLeft);
    right = GameView::GetNeighborRC(right.x, right.y, kUpRight);
    GameView::BubbleList line;
    AddBossIfIn(view, left.x, left.y, line, withBoss);
    line.push_back(BubbleOrNull(view, left.x, left.y, shot));
    AddBossIfIn(view, right.x, right.y, line, withBoss);
    line.push_back(BubbleOrNull(view, right.x, right.y, shot));
    lines.push_back(std::move(line));
  }
  return lines;
}

std::vector<GameView::BubbleList> KiteAt(const GameView& view, Vector2Int at, const Bubble* shot, bool withBoss) {
  const int firstSide = GameViewHelper::RowParity(at.y) == 0 ? -1 : 1;
  std::vector<GameView::BubbleList> rows;
  for (std::size_t i = 0; i < kKiteWidths.size(); ++i) {
    const int row = at.y - static_cast<int>(i);
    if (row < 0) break;
    GameView::BubbleList line;
    for (int k = 0; k < kKiteWidths[i]; ++k) {
      // 0, first side 1, other side 1, first side 2...
      const int offset = k == 0 ? 0 : ((k % 2 == 1) ? firstSide : -firstSide) * ((k + 1) / 2);
      AddBossIfIn(view, row, at.x + offset, line, withBoss);
      if (Bubble* b = view.GetBubbleAtCell(row, at.x + offset); b && b != shot) line.emplace_back(b);
    }
    rows.push_back(std::move(line));
  }
  return rows;
}

GameView::BubbleList PinwheelAt(const GameView& view, Vector2Int at, const Bubble* shot) {
  GameView::BubbleList entries;
  for (int i = 1; i <= kPinwheelSide; ++i) entries.push_back(BubbleOrNull(view, at.y, at.x - i, shot));
  // The row above is shifted by half a cell: its eight cells within seven radii on either side.
  const int firstAbove = at.x - kPinwheelAboveLeft + GameViewHelper::RowParity(at.y);
  for (int i = 0; i < kPinwheelAbove; ++i) entries.push_back(BubbleOrNull(view, at.y - 1, firstAbove + i, shot));
  for (int i = kPinwheelSide; i >= 1; --i) entries.push_back(BubbleOrNull(view, at.y, at.x + i, shot));
  return entries;
}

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
  return LightningAt(*this, LocateBubble(bubble->gameObject()), grade, bubble, true);
}

std::vector<GameView::BubbleList> GameView::FindBubbleToPierce(Bubble* bubble) {
  if (!bubble) return {};
  return PierceAt(*this, SnapToCell(*this, bubble), bubble, true);
}

std::vector<GameView::BubbleList> GameView::FindBubbleToKite(Bubble* bubble) {
  if (!bubble) return {};
  return KiteAt(*this, SnapToCell(*this, bubble), bubble, true);
}

GameView::BubbleList GameView::FindBubbleToPinwheel(Bubble* bubble) {
  if (!bubble) return {};
  return PinwheelAt(*this, LocateBubble(bubble->gameObject()), bubble);
}

std::vector<GameView::BubbleList> GameView::FindNewestBubbleToBomb(Vector2Int cell, bool withBoss) const {
  return RingsAt(*this, Cell{cell.y, cell.x}, kBombRings, nullptr, withBoss);
}

std::vector<GameView::BubbleList> GameView::FindTipBubbleToRemove(Vector2Int cell, int grade) const {
  return RingsAt(*this, Cell{cell.y, cell.x}, std::clamp(grade, 1, kMaxBlackHoleGrade), nullptr, false);
}

GameView::BubbleList GameView::FindBubbleToLightning(Vector2Int cell, int grade) const {
  return LightningAt(*this, cell, grade, nullptr, false);
}

GameView::BubbleList GameView::FindBubbleToPinwheel(Vector2Int cell) const { return PinwheelAt(*this, cell, nullptr); }

std::vector<GameView::BubbleList> GameView::FindBubbleToPierce(int row, int col) const {
  return PierceAt(*this, Vector2Int{col, row}, nullptr, false);
}

std::vector<GameView::BubbleList> GameView::FindBubbleToKite(int row, int col) const {
  return KiteAt(*this, Vector2Int{col, row}, nullptr, false);
}

void GameView::InitTipLineImages() { TipLineColor::Instance().SetImages(bubbleImages); }

}  // namespace bubble
