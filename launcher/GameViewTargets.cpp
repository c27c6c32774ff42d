// The super powers' target finders of the board, owned by the launcher subsystem: which cells
// each power reaches from its landing cell and which bubbles stand there, in the order the landing
// code hits them.
//
// The boss rule: on a boss run the bomb, black hole, lightning, pierce and kite add the boss's
// bubble (which is in no cell) to the group they are building when one of their valid cells lies
// within reach of the boss, before that cell's own bubble, and only once per search. A landing's
// search (the overloads taking the fired bubble) marks the boss as reached (BossObstacle::NeedHit);
// the cell overloads, which the aim preview reads, list the boss the same way but mark nothing,
// so aiming never changes the board. The pinwheel and the bomb's preview make no boss check.

#include <algorithm>
#include <array>
#include <utility>

#include "board/Bubble.h"
#include "board/GameView.h"
#include "board/GameViewHelper.h"
#include "engine/GameObject.h"
#include "launcher/TipLineColor.h"
#include "obstacles/BossObstacle.h"

namespace bubble {
namespace {

using CellList = GameView::CellList;  // (x = row, y = column)

constexpr int kRight = 0;  // neighbour directions
constexpr int kUpRight = 1;
constexpr int kUpLeft = 2;
constexpr int kLeft = 3;
constexpr int kPierceRows = 5;
constexpr std::array<int, 7> kKiteWidths{1, 2, 3, 4, 3, 2, 1};

// The pinwheel's fourteen cells, (row, column) from the landing cell by the landing row's parity:
// the landing row's left arm outward, the row above from left to right, the right arm inward.
constexpr std::array<std::pair<int, int>, 14> kPinwheelEven{{{0, -1}, {0, -2}, {0, -3}, {-1, -4}, {-1, -3},
                                                              {-1, -2}, {-1, -1}, {-1, 0}, {-1, 1}, {-1, 2},
                                                              {-1, 3}, {0, 3}, {0, 2}, {0, 1}}};
constexpr std::array<std::pair<int, int>, 14> kPinwheelOdd{{{0, -1}, {0, -2}, {0, -3}, {-1, -3}, {-1, -2},
                                                             {-1, -1}, {-1, 0}, {-1, 1}, {-1, 2}, {-1, 3},
                                                             {-1, 4}, {0, 3}, {0, 2}, {0, 1}}};

bool Listed(const CellList& cells, Vector2Int cell) { return std::find(cells.begin(), cells.end(), cell) != cells.end(); }

// Rings around a cell (row, column): ring 1 its six neighbours in direction order; each next ring
// the neighbours, not listed before, of the ring before it, in the order reached. The centre is
// not listed before ring 2, so ring 2 reaches it back from ring 1. A cell above the top row
// reaches nothing.
std::vector<CellList> WalkRings(Vector2Int centre, int count) {
  std::vector<CellList> rings;
  CellList listed;
  CellList frontier{centre};
  for (int depth = 0; depth < count; ++depth) {
    CellList ring;
    for (const Vector2Int& c : frontier) {
      if (c.x < 0) continue;
      for (int dir = 0; dir < GameViewHelper::kDirectionCount; ++dir) {
        const Vector2Int n = GameView::GetNeighborRC(c.x, c.y, dir);
        if (Listed(listed, n)) continue;
        listed.push_back(n);
        ring.push_back(n);
      }
    }
    rings.push_back(ring);
    frontier = std::move(ring);
  }
  return rings;
}

bool IsValidCell(const GameView& view, int row, int col) { return row >= 0 && col >= 0 && col < view.colCount(); }

// The boss rule of one search (see the file comment).
class BossRule {
 public:
  BossRule(const GameView& view, bool mark, bool apply = true) : view_(view), mark_(mark), apply_(apply) {}

  void Check(int row, int col, GameView::BubbleList& group) {
    if (!apply_ || taken_ || !IsValidCell(view_, row, col) || !view_.CheckBossIn(row, col)) return;
    BossObstacle* boss = BossObstacle::Instance();
    if (!boss) return;
    taken_ = true;
    if (mark_) boss->NeedHit = true;
    group.emplace_back(boss->bubble);
  }

 private:
  const GameView& view_;
  bool mark_;
  bool apply_;
  bool taken_ = false;
};

// The bubble of a valid cell, or null (the fired bubble, which is in no cell, is never one).
Bubble* BubbleAt(const GameView& view, Vector2Int cell, const Bubble* shot) {
  if (!IsValidCell(view, cell.x, cell.y)) return nullptr;
  Bubble* b = view.GetBubbleAtCell(cell.x, cell.y);
  return b != shot ? b : nullptr;
}

// The bubbles of the cells in order, each cell after its boss check; no empty entries.
GameView::BubbleList BubblesAt(const GameView& view, const CellList& cells, const Bubble* shot, BossRule& boss) {
  GameView::BubbleList found;
  for (const Vector2Int& c : cells) {
    boss.Check(c.x, c.y, found);
    if (Bubble* b = BubbleAt(view, c, shot)) found.emplace_back(b);
  }
  return found;
}

std::vector<GameView::BubbleList> RingBubbles(const GameView& view, const std::vector<CellList>& rings,
                                              const Bubble* shot, BossRule& boss) {
  std::vector<GameView::BubbleList> lists;
  for (const CellList& ring : rings) lists.push_back(BubblesAt(view, ring, shot, boss));
  return lists;
}

GameView::BubbleList Concat(const std::vector<GameView::BubbleList>& lists) {
  GameView::BubbleList all;
  for (const auto& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

// Rings of a black hole of this grade: three for 3, two for 2, one for any other.
std::vector<CellList> HoleRings(int col, int row, int grade) {
  if (grade == 3) return GameView::FindNeighborPosThird(col, row);
  if (grade == 2) return GameView::FindNeighborPos(col, row, 0);
  return GameView::FindNeighborPosFirst(col, row);
}

GameView::BubbleList PinwheelAt(const GameView& view, int col, int row, const Bubble* shot) {
  GameView::BubbleList entries;
  for (const Vector2Int& c : GameView::FindBubbleForPinwheel({col, row}))
    entries.emplace_back(BubbleAt(view, c, shot));
  return entries;
}

std::vector<GameView::BubbleList> PierceAt(const GameView& view, int row, int col, const Bubble* shot, BossRule& boss) {
  // The two lines step alternately, up-left first, each from the previous cell of its own line.
  Vector2Int upLeft{row, col};
  Vector2Int upRight{row, col};
  std::vector<GameView::BubbleList> rows;
  for (int i = 0; i < kPierceRows; ++i) {
    upLeft = GameView::GetNeighborRC(upLeft.x, upLeft.y, kUpLeft);
    upRight = GameView::GetNeighborRC(upRight.x, upRight.y, kUpRight);
    GameView::BubbleList group;
    for (const Vector2Int& c : {upLeft, upRight}) {
      boss.Check(c.x, c.y, group);
      group.emplace_back(BubbleAt(view, c, shot));
    }
    rows.push_back(std::move(group));
  }
  return rows;
}

GameView::BubbleList KiteRow(const GameView& view, int row, int col, int count, bool left, const Bubble* shot,
                             BossRule& boss) {
  const int s = left ? 1 : -1;
  const std::array<int, 4> offsets{0, -s, s, -2 * s};
  GameView::BubbleList found;
  for (int k = 0; k < count && k < static_cast<int>(offsets.size()); ++k) {
    const Vector2Int c{row, col + offsets[static_cast<std::size_t>(k)]};
    if (!IsValidCell(view, c.x, c.y)) continue;
    boss.Check(c.x, c.y, found);
    if (Bubble* b = BubbleAt(view, c, shot)) found.emplace_back(b);
  }
  return found;
}

std::vector<GameView::BubbleList> KiteAt(const GameView& view, int row, int col, const Bubble* shot, BossRule& boss) {
  const bool left = GameViewHelper::RowParity(row) == 0;
  std::vector<GameView::BubbleList> rows;
  for (std::size_t i = 0; i < kKiteWidths.size() && row - static_cast<int>(i) >= 0; ++i)
    rows.push_back(KiteRow(view, row - static_cast<int>(i), col, kKiteWidths[i], left, shot, boss));
  return rows;
}

// The fired pierce or kite waits at its cell's centre (it is not entered in the grid).
Vector2Int SnapToCell(const GameView& view, Bubble* bubble) {
  const Vector2Int at = view.LocateBubble(bubble->gameObject());
  bubble->gameObject()->SetPosition(view.GetCellCenterWorldPosition(at.y, at.x));
  return at;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Cells

void GameView::FindNeighborPos(CellList& cells, int rowFromTop, int colFromLeft) {
  for (int dir = 0; dir < GameViewHelper::kDirectionCount; ++dir) {
    const Vector2Int n = GetNeighborRC(rowFromTop, colFromLeft, dir);
    if (!Listed(cells, n)) cells.push_back(n);
  }
}

std::vector<GameView::CellList> GameView::FindNeighborPos(int x, int y, int state) {
  const Vector2Int centre = state == 0 ? Vector2Int{y, x} : Vector2Int{x, y};
  return WalkRings(centre, 2);
}

std::vector<GameView::CellList> GameView::FindNeighborPos(const Bubble* bubble) const {
  if (!bubble) return {};
  const Vector2Int at = LocateBubble(bubble->gameObject());
  return FindNeighborPos(at.x, at.y, 0);
}

std::vector<GameView::CellList> GameView::FindNeighborPosFirst(int col, int row) { return WalkRings({row, col}, 1); }

std::vector<GameView::CellList> GameView::FindNeighborPosThird(int col, int row) { return WalkRings({row, col}, 3); }

GameView::CellList GameView::FindNeighborPosHorizontal(int col, int row, int grade) {
  CellList cells;
  for (int dir : {kRight, kLeft}) {
    Vector2Int c{row, col};
    for (int i = 0; i <= grade; ++i) {
      c = GetNeighborRC(c.x, c.y, dir);
      cells.push_back(c);
    }
  }
  return cells;
}

GameView::CellList GameView::FindBubbleForPinwheel(Vector2Int cell) {
  const auto& offsets = GameViewHelper::RowParity(cell.y) == 0 ? kPinwheelEven : kPinwheelOdd;
  CellList cells;
  for (const auto& [dRow, dCol] : offsets) cells.push_back({cell.y + dRow, cell.x + dCol});
  return cells;
}

// ---------------------------------------------------------------------------------------------
// A landing's searches

std::vector<GameView::BubbleList> GameView::FindNewBubbleToBomb(Bubble* bubble, int /*maxDepth*/) {
  if (!bubble) return {};
  BossRule boss(*this, true);
  return RingBubbles(*this, FindNeighborPos(bubble), bubble, boss);
}

std::vector<GameView::BubbleList> GameView::FindBubbleToRemove(Bubble* bubble, int grade) {
  if (!bubble) return {};
  const Vector2Int at = LocateBubble(bubble->gameObject());
  BossRule boss(*this, true);
  return RingBubbles(*this, HoleRings(at.x, at.y, grade), bubble, boss);
}

GameView::BubbleList GameView::FindBubbleToLightning(Bubble* bubble, int grade) {
  if (!bubble) return {};
  const Vector2Int at = LocateBubble(bubble->gameObject());
  BossRule boss(*this, true);
  return BubblesAt(*this, FindNeighborPosHorizontal(at.x, at.y, grade), bubble, boss);
}

GameView::BubbleList GameView::FindBubbleToPinwheel(Bubble* bubble) {
  if (!bubble) return {};
  const Vector2Int at = LocateBubble(bubble->gameObject());
  return PinwheelAt(*this, at.x, at.y, bubble);
}

std::vector<GameView::BubbleList> GameView::FindBubbleToPierce(Bubble* bubble) {
  if (!bubble) return {};
  const Vector2Int at = SnapToCell(*this, bubble);
  BossRule boss(*this, true);
  return PierceAt(*this, at.y, at.x, bubble, boss);
}

std::vector<GameView::BubbleList> GameView::FindBubbleToKite(Bubble* bubble) {
  if (!bubble) return {};
  const Vector2Int at = SnapToCell(*this, bubble);
  BossRule boss(*this, true);
  return KiteAt(*this, at.y, at.x, bubble, boss);
}

// ---------------------------------------------------------------------------------------------
// Reads of a cell (the aim preview, the slime and dye spread)

GameView::BubbleList GameView::FindNewestBubbleToBomb(const Bubble* bubble) const {
  if (!bubble) return {};
  const Vector2Int at = LocateBubble(bubble->gameObject());
  return FindNewestBubbleToBomb(at.x, at.y, 0);
}

GameView::BubbleList GameView::FindNewestBubbleToBomb(int x, int y, int state) const {
  CellList cells;
  for (const CellList& ring : FindNeighborPos(x, y, state)) cells.insert(cells.end(), ring.begin(), ring.end());
  BossRule none(*this, false, false);
  return BubblesAt(*this, cells, nullptr, none);
}

std::vector<GameView::BubbleList> GameView::FindBubbleToRemove(int col, int row, int grade) const {
  BossRule boss(*this, false);
  return RingBubbles(*this, HoleRings(col, row, grade), nullptr, boss);
}

GameView::BubbleList GameView::FindTipBubbleToRemove(int col, int row, int grade) const {
  return Concat(FindBubbleToRemove(col, row, grade));
}

GameView::BubbleList GameView::FindBubbleToLightning(int col, int row, int grade) const {
  BossRule boss(*this, false);
  return BubblesAt(*this, FindNeighborPosHorizontal(col, row, grade), nullptr, boss);
}

GameView::BubbleList GameView::FindBubbleToPinwheel(int col, int row) const { return PinwheelAt(*this, col, row, nullptr); }

std::vector<GameView::BubbleList> GameView::FindBubbleToPierce(int row, int col) const {
  BossRule boss(*this, false);
  return PierceAt(*this, row, col, nullptr, boss);
}

std::vector<GameView::BubbleList> GameView::FindBubbleToKite(int row, int col) const {
  BossRule boss(*this, false);
  return KiteAt(*this, row, col, nullptr, boss);
}

GameView::BubbleList GameView::FindBubbleToKite(int row, int col, int count, bool left) const {
  BossRule boss(*this, false);
  return KiteRow(*this, row, col, count, left, nullptr, boss);
}

void GameView::InitTipLineImages() { TipLineColor::Instance().SetImages(bubbleImages); }

}  // namespace bubble
