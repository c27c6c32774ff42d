/*
 * Works out where a shot goes and what its landing does to the board. Predict traces the flight
 * and picks a landing cell without changing the board; Land puts the shot there and pops its
 * colour group if that is large enough. DropUnattached and RecolourLauncher are separate steps
 * which Land does not call. Both go by the view's state at the moment of the call, so bubbles
 * still in their cells count as present. Cells are passed as x = column, y = row.
 */
#include "board/ShotResolution.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "board/Bubble.h"
#include "board/GameView.h"
#include "board/GameViewHelper.h"
#include "board/LevelDifficultyHelper.h"
#include "board/LevelFlowHooks.h"
#include "core/MathHelper.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "launcher/Emitter.h"

namespace bubble {
namespace {

// Cells searched around a point for bubbles it touches and for a landing cell: two rows and two
// columns each way covers everything within two bubble diameters.
constexpr int kSearchReach = 2;

// Rows have no upper limit here, since a shot may land below the last row.
bool ValidCell(const GameView& view, Vector2Int cell) {
  return cell.y >= 0 && cell.x >= 0 && cell.x < view.colCount();
}

bool Occupied(const GameView& view, Vector2Int cell) { return view.GetBubbleAtCell(cell.y, cell.x) != nullptr; }

bool Hangs(const GameView& view, Vector2Int cell) {
  return cell.y == 0 || !view.FindNeighbors(cell.y, cell.x).empty();
}

Vector2Int RawCell(const GameView& view, engine::Vec2 point) {
  return GameViewHelper::LocateBubble(point, view.boardObject(), view.bubbleRadius());
}

bool TouchesBubble(const GameView& view, engine::Vec2 point) {
  const float reach = view.bubbleRadius() * ShotResolution::kHitDistanceInRadii;
  const Vector2Int c = RawCell(view, point);
  for (int row = c.y - kSearchReach; row <= c.y + kSearchReach; ++row)
    for (int col = c.x - kSearchReach; col <= c.x + kSearchReach; ++col) {
      const Bubble* b = view.GetBubbleAtCell(row, col);
      if (b && engine::Vec2::Distance(b->gameObject()->position(), point) < reach) return true;
    }
  return false;
}

}  // namespace

// Marches the shot's centre in steps of a fixed fraction of the radius, so the path is an
// approximation, and records the origin, a point after each bounce and the stop. A direction that
// does not point upwards yields the origin alone.
ShotResolution::Path ShotResolution::Predict(const GameView& view, engine::Vec2 origin, engine::Vec2 direction) {
  Path path;
  path.points.push_back(origin);
  const float r = view.bubbleRadius();
  const engine::GameObject* board = view.boardObject();
  const float left = (board ? board->position().x : 0.f) + r;
  // Odd rows are shifted by half a cell, so the grid is one radius wider than its columns.
  const float right = left + 2.f * r * static_cast<float>(view.colCount());
  const float top = view.GetCellCenterWorldPosition(0, 0).y;
  engine::Vec2 dir = direction.Normalized();
  if (dir.y <= 0.f) return path;
  const float step = r * kStepInRadii;

  engine::Vec2 p = origin;
  for (int i = 0; i < kMaxSteps; ++i) {
    p += dir * step;
    if (p.x < left || p.x > right) {
      // Mirrors the overshoot back inside: with left at 0.5, an x of 0.4 becomes 0.6. The recorded
      // corner is this mirrored point, not the contact with the wall.
      p.x = p.x < left ? 2.f * left - p.x : 2.f * right - p.x;
      dir.x = -dir.x;
      path.points.push_back(p);
    }
    // Row 0 stops the shot even where it is empty; clamping to the row's centre height keeps the
    // landing search around that row.
    if (p.y >= top) {
      p.y = top;
      break;
    }
    if (TouchesBubble(view, p)) break;
  }
  path.points.push_back(p);
  // Also reached when the steps run out, in which case the landing is sought around the last
  // point.
  path.landed = FindLandingCell(view, p, path.cell);
  return path;
}

// Picks the nearest free cell, but one that hangs beats one that does not at any distance: a
// hanging cell 0.9 away replaces a loose one at 0.2, and a later loose one at 0.1 cannot win it
// back. On equal distance the first found stays. Without a free cell in reach it returns false and
// leaves `cell` untouched.
bool ShotResolution::FindLandingCell(const GameView& view, engine::Vec2 point, Vector2Int& cell) {
  const Vector2Int c = RawCell(view, point);
  float best = std::numeric_limits<float>::max();
  bool bestHangs = false;
  bool found = false;
  for (int row = c.y - kSearchReach; row <= c.y + kSearchReach; ++row)
    for (int col = c.x - kSearchReach; col <= c.x + kSearchReach; ++col) {
      const Vector2Int candidate{col, row};
      if (!ValidCell(view, candidate) || Occupied(view, candidate)) continue;
      const bool hangs = Hangs(view, candidate);
      const float d = engine::Vec2::Distance(view.GetCellCenterWorldPosition(row, col), point);
      if ((hangs && !bestHangs) || (hangs == bestHangs && d < best)) {
        best = d;
        bestHangs = hangs;
        cell = candidate;
        found = true;
      }
    }
  return found;
}

// Floods outward from the cell through bubbles sharing a colour with the mask. Each one is tested
// against the shot's mask, not its neighbour's, so a mask of binary 011 joins bubbles of 001 and
// 010. The cell's own occupant is left out of the result.
std::vector<Bubble*> ShotResolution::FindMatch(const GameView& view, Vector2Int cell, int colorMask) {
  std::vector<Bubble*> group;
  if (colorMask == 0) return group;
  std::unordered_set<const Bubble*> seen;
  // Marking the occupant first keeps the flood from returning to the shot. For an empty cell this
  // inserts null, which does no harm because null neighbours are skipped before the lookup.
  seen.insert(view.GetBubbleAtCell(cell.y, cell.x));
  std::vector<Vector2Int> open{cell};
  while (!open.empty()) {
    const Vector2Int at = open.back();
    open.pop_back();
    for (int dir = 0; dir < GameViewHelper::kDirectionCount; ++dir) {
      const Vector2Int rc = GameView::GetNeighborRC(at.y, at.x, dir);  // (row, column)
      Bubble* b = view.FindNeighbor(at.y, at.x, dir);
      if (!b || !seen.insert(b).second) continue;
      if ((b->bubbleModel().colorMask() & colorMask) == 0) continue;
      group.push_back(b);
      // The neighbour comes as (row, column) in x and y, so the two are swapped to make a cell.
      open.push_back({rc.y, rc.x});
    }
  }
  return group;
}

// The shot enters the grid before the search, which is how FindMatch knows to leave it out.
void ShotResolution::Land(GameView& view, Bubble* shot, Vector2Int cell) {
  view.SetBubbleAtCell(cell.y, cell.x, shot, true, true);
  shot->ResetParam();
  const std::vector<Bubble*> group = FindMatch(view, cell, shot->bubbleModel().colorMask());
  // Plus one for the shot itself: a group of 2 counts as 3 popped.
  const int popped = static_cast<int>(group.size()) + 1;
  if (popped >= kMatchCount) {
    view.BubbleColorMatch();
    for (Bubble* victim : group) victim->TakeHit(shot, SuperPower::None);
    LevelFlowHooks::Shared().showCurrentScore(MathHelper::GetScoreByHit(popped));
    view.BubbleStop(shot);
    // The shot goes last, because the hits and BubbleStop above still take it as an argument.
    shot->SelfBlast(SuperPower::None, false);
    return;
  }
  view.BubbleStop(shot);
}

// Floods from the occupied cells of row 0 through neighbours of any colour; whatever the flood
// does not reach falls.
void ShotResolution::DropUnattached(GameView& view) {
  std::unordered_set<const Bubble*> held;
  std::vector<Vector2Int> open;
  for (int col = 0; col < view.colCount(); ++col)
    if (const Bubble* b = view.GetBubbleAtCell(0, col); b && held.insert(b).second) open.push_back({col, 0});
  while (!open.empty()) {
    const Vector2Int at = open.back();
    open.pop_back();
    for (int dir = 0; dir < GameViewHelper::kDirectionCount; ++dir) {
      const Bubble* b = view.FindNeighbor(at.y, at.x, dir);
      if (!b || !held.insert(b).second) continue;
      const Vector2Int rc = GameView::GetNeighborRC(at.y, at.x, dir);
      open.push_back({rc.y, rc.x});
    }
  }
  std::vector<Bubble*> falling;
  for (int row = 0; row < view.rowCount(); ++row)
    for (int col = 0; col < view.colCount(); ++col)
      if (Bubble* b = view.GetBubbleAtCell(row, col); b && !held.contains(b)) falling.push_back(b);

  // The falling bubbles were gathered first, so emptying cells cannot disturb the scan. The cells
  // are cleared before the objects are destroyed, so the grid holds none of them afterwards.
  for (Bubble* b : falling) view.RemoveBubbleFromCell(b);
  const int count = static_cast<int>(falling.size());
  if (count > 0) {
    if (Emitter* e = view.emitter()) {
      e->UpdateBombEnergy(count, false);
      e->UpdateRoleSkillEnergy(count, false, true);
    }
    LevelFlowHooks::Shared().showCurrentScore(MathHelper::GetScoreByDrop(count));
  }
  for (Bubble* b : falling) view.world().Destroy(b->gameObject());
  // Set even when nothing fell.
  view.flyEndFlag = true;
}

// Redraws launcher bubbles that carry a colour no longer staged. Bubbles with a super power or
// without colours are left alone, as is the whole launcher when nothing is staged.
void ShotResolution::RecolourLauncher(GameView& view) {
  const std::vector<BubbleModel::Color> staged = view.stagingColors();
  Emitter* emitter = view.emitter();
  if (staged.empty() || !emitter) return;
  auto isStaged = [&](BubbleModel::Color c) { return std::find(staged.begin(), staged.end(), c) != staged.end(); };
  bool headChanged = false;
  for (std::size_t i = 0; i < emitter->bubbleList.size(); ++i) {
    Bubble* b = emitter->bubbleList[i].get();
    if (!b || b->superPower() != SuperPower::None) continue;
    const std::vector<BubbleModel::Color> colors = b->bubbleModel().colors;
    // One missing colour is enough: with A and B staged, a bubble of A and C is redrawn whole.
    if (colors.empty() || std::all_of(colors.begin(), colors.end(), isStaged)) continue;
    if (colors.size() == 1) {
      b->ChangeColors(LevelDifficultyHelper::GetRandomColor(staged, view.stagingColorCounts));
    } else if (staged.size() > 1) {
      b->ChangeColors(LevelDifficultyHelper::GetRandomColors(staged, view.stagingColorCounts));
    } else {
      // With a single staged colour there is no choice of several, so a multi-colour bubble
      // becomes plain.
      b->ChangeColors(std::vector<BubbleModel::Color>{LevelDifficultyHelper::GetRandomColor(staged, view.stagingColorCounts)});
    }
    if (i == 0) headChanged = true;
  }
  // The line takes its colour after the loop, once the head has its new one.
  if (headChanged)
    if (Bubble* head = emitter->firstBubble.get()) emitter->SetLineColor(head->superPower());
}

}  // namespace bubble
