// The bursts next to a landing plain shot, owned by the obstacle subsystem: which bubbles the
// fire sources burn, which the bomb slimes slime and the dyes recolour (chosen between the
// landing's match search and its hits), the bursts themselves with their blobs, the recolouring
// of a bubble and the drawing order of a burst's neighbours.

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "board/Bubble.h"
#include "board/GameView.h"
#include "board/GameViewHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TemplateLoader.h"
#include "engine/World.h"
#include "obstacles/BubbleObstacle.h"
#include "obstacles/DyeingEffectMove.h"
#include "obstacles/SlimeEffectMove.h"

namespace bubble {
namespace {

using Kind = BubbleModel::SpecialEffectType;
constexpr int kSlimeSet = 1;
constexpr int kColorSet = 2;

bool Alive(const Bubble* b) { return b && !b->gameObject()->IsDestroying(); }

bool Contains(const GameView::BubbleList& set, const Bubble* b) {
  return std::any_of(set.begin(), set.end(), [b](const auto& h) { return h.get() == b; });
}

void AddOnce(GameView::BubbleList& set, Bubble* b) {
  if (!Contains(set, b)) set.emplace_back(b);
}

// Whether every obstacle on the bubble passes `test`; true for a bubble that never had one.
template <class Test>
bool AllObstacles(const Bubble* b, Test test) {
  const auto* list = b->obstacles();
  if (!list) return true;
  return std::all_of(list->begin(), list->end(), [&](const auto& h) { return !h || test(*h); });
}

// The bubbles within two cells of the bubble's cell, its own cell included: the six neighbours
// first, then their neighbours. The walk passes cells off the grid so rings near a wall keep
// their shape; only cells on the grid give bubbles.
std::vector<Bubble*> TwoRingsAround(const GameView& view, const Bubble* centre) {
  const Vector2Int at = view.LocateBubble(centre->gameObject());
  const std::pair<int, int> start{at.y, at.x};
  std::vector<std::pair<int, int>> ring1;
  for (int dir = 0; dir < GameViewHelper::kDirectionCount; ++dir) {
    const Vector2Int rc = GameView::GetNeighborRC(start.first, start.second, dir);
    ring1.emplace_back(rc.x, rc.y);
  }
  std::set<std::pair<int, int>> seen(ring1.begin(), ring1.end());
  std::vector<std::pair<int, int>> cells = ring1;
  for (const auto& [row, col] : ring1) {
    for (int dir = 0; dir < GameViewHelper::kDirectionCount; ++dir) {
      const Vector2Int rc = GameView::GetNeighborRC(row, col, dir);
      if (seen.emplace(rc.x, rc.y).second) cells.emplace_back(rc.x, rc.y);
    }
  }
  std::vector<Bubble*> found;
  for (const auto& [row, col] : cells) {
    if (row < 0 || col < 0 || col >= view.colCount()) continue;
    if (Bubble* b = view.GetBubbleAtCell(row, col)) found.push_back(b);
  }
  return found;
}

// A blob template made as a child of its target at the target's centre; null (logged once per
// path) when the board names no template or the template is missing.
engine::GameObject* MakeBlob(engine::World& world, const std::string& path, Bubble* target) {
  static std::set<std::string, std::less<>> reported;
  if (path.empty() || !engine::TemplateLoader::Exists(path)) {
    if (reported.insert(path).second) engine::Log::Error("Missing blob template \"", path, "\"");
    return nullptr;
  }
  return engine::TemplateLoader::Instantiate(world, path, target->gameObject());
}

}  // namespace

void GameView::FindBubbleToFire(const std::vector<Bubble*>& fireSource, MatchRings& colorMatchedList, Bubble* source) {
  // A set that no fire burst emptied (a search of another power filled it) must not burn again.
  BubbleList& toFire = obstacles.bubbleToFire;
  toFire.clear();
  for (Bubble* fire : fireSource) {
    if (!fire) continue;
    for (Bubble* b : FindNeighbors(fire)) {
      if (!b->IsShielded(fire)) b->clearFlag = true;
      AddOnce(toFire, b);
    }
  }
  std::erase_if(toFire, [&](const auto& h) {
    const Bubble* b = h.get();
    return !b || b == source || std::find(fireSource.begin(), fireSource.end(), b) != fireSource.end();
  });
  colorMatchedList.EraseIf([&](const auto& h) { return Contains(toFire, h.get()); });
}

void GameView::FindBubbleTwoCircleAround(const std::vector<Bubble*>& slimeSource, const std::vector<Bubble*>& fireSource,
                                         const MatchRings& colorMatchedList, Bubble* source, int type) {
  if (type != kSlimeSet && type != kColorSet) {
    engine::Log::Error("FindBubbleTwoCircleAround: no set of type ", type);
    return;
  }
  // What goes anyway gets neither slime nor colour.
  std::vector<const Bubble*> going;
  for (const auto& h : colorMatchedList.all())
    if (const Bubble* b = h.get(); b && (type == kSlimeSet || !b->IsShielded(source))) going.push_back(b);
  going.insert(going.end(), fireSource.begin(), fireSource.end());
  if (!fireSource.empty())
    for (const auto& h : obstacles.bubbleToFire) going.push_back(h.get());
  if (!colorMatchedList.empty() || !fireSource.empty()) going.push_back(source);

  BubbleList& set = type == kSlimeSet ? obstacles.bubbleToSpreadSlime : obstacles.bubbleToChangeColor;
  for (Bubble* s : slimeSource) {
    if (!s) continue;
    for (Bubble* b : TwoRingsAround(*this, s)) {
      if (std::find(going.begin(), going.end(), b) != going.end()) continue;
      const bool takes = type == kSlimeSet ? AllObstacles(b, [](const BubbleObstacle& o) { return o.combinable(); })
                                           : AllObstacles(b, [](const BubbleObstacle& o) { return o.colorChangeable(); });
      if (takes) AddOnce(set, b);
    }
  }
}

void GameView::EndSlimeBomb() { obstacles.bubbleToSpreadSlime.clear(); }

void GameView::FireBubbles(Bubble* fireBubble) {
  if (!fireBubble) return;
  engine::Log::Info("FireBubbles ", static_cast<int>(fireBubble->superPower()));
  // Emptied before the hits: a reaction to the burn can never burn the same set again.
  const BubbleList burning = std::exchange(obstacles.bubbleToFire, {});
  for (const auto& h : burning)
    if (Bubble* b = h.get(); Alive(b)) b->TakeHit(fireBubble, SuperPower::Fire);
}

void GameView::SpreadBombSlime(Bubble* bombSource) {
  const BubbleList targets = std::exchange(obstacles.bubbleToSpreadSlime, {});
  if (!bombSource) return;
  const engine::Vec2 from = bombSource->gameObject()->position();
  for (const auto& h : targets) {
    Bubble* t = h.get();
    if (!Alive(t)) continue;
    engine::GameObject* blob = MakeBlob(world(), slimePrefab, t);
    if (!blob) return;
    if (auto* move = blob->GetComponent<SlimeEffectMove>()) move->InitParam(t, from);
  }
}

void GameView::ChangeNeighborsColors(Bubble* dyeSource) {
  const BubbleList targets = std::exchange(obstacles.bubbleToChangeColor, {});
  if (!dyeSource) return;
  std::vector<BubbleModel::Color> choices = dyeSource->bubbleModel().changeColors;
  std::erase(choices, BubbleModel::Color::Random);
  if (choices.empty()) {
    choices = stagingColors();
    std::erase(choices, BubbleModel::Color::Random);
  }
  if (choices.empty()) {
    engine::Log::Warning("ChangeNeighborsColors: no colour to dye with; nothing is dyed");
    return;
  }
  const engine::Vec2 from = dyeSource->gameObject()->position();
  engine::Random& random = engine::Random::Shared();
  for (const auto& h : targets) {
    Bubble* t = h.get();
    if (!Alive(t) || t->clearFlag) continue;
    const std::size_t colorCount = t->bubbleModel().colors.size();
    if (colorCount != 1 && colorCount != 2) continue;
    const BubbleModel::Color color = choices[static_cast<std::size_t>(random.Range(0, static_cast<int>(choices.size())))];
    engine::GameObject* blob = MakeBlob(world(), dyePrefab, t);
    if (!blob) return;
    if (auto* move = blob->GetComponent<DyeingEffectMove>()) move->InitParam(t, from, {color});
  }
}

void GameView::OnBubbleColorChange(Bubble* bubble, const std::vector<BubbleModel::Color>& colors) {
  if (!bubble || (colors.size() != 1 && colors.size() != 2)) return;
  DecreaseStagingColors(bubble->bubbleModel().colors);
  bubble->ChangeToColors(colors);
  IncreaseStagingColors(bubble->bubbleModel().colors);
}

std::vector<engine::Handle<Bubble>> GameView::ChangeNeighborsOrder(Bubble* bubble, int order) {
  std::vector<engine::Handle<Bubble>> neighbors;
  if (!bubble) return neighbors;
  for (Bubble* n : FindNeighbors(bubble)) neighbors.emplace_back(n);
  engine::Log::Info("ChangeNeighborsOrder ", neighbors.size());
  ChangeNeighborsOrder(neighbors, order);
  return neighbors;
}

void GameView::ChangeNeighborsOrder(const std::vector<engine::Handle<Bubble>>& bubbles, int order) {
  for (const auto& h : bubbles) {
    Bubble* b = h.get();
    // A sentry keeps its raised drawing order.
    if (!Alive(b) || b->bubbleModel().HasObstacle(Kind::Sentry)) continue;
    RefreshSortGroup(b, order);
  }
}

}  // namespace bubble
