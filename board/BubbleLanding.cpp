// The shot's side of a landing: into its cell, the colour match and the obstacles beside it, the
// hit report to the launcher, and the routine that pops the rings one after another.

#include <limits>

#include "board/Bubble.h"
#include "board/BubbleMovement.h"
#include "board/GameView.h"
#include "board/GameViewHelper.h"
#include "core/resources/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SortingGroup.h"

namespace bubble {
namespace {

constexpr double kRingDelay = 0.05;  // seconds between the landing's pops, ring by ring


std::vector<engine::Handle<Bubble>> Handles(const std::vector<Bubble*>& bubbles) {
  return {bubbles.begin(), bubbles.end()};
}

bool Alive(const Bubble* b) { return b && !b->gameObject()->IsDestroying(); }

// The cell the shot takes: the cell under it, or, when another bubble already holds that one
// (a shot that started inside a bubble), the free neighbour cell nearest to the shot.
Vector2Int LandingCell(const GameView& view, engine::Vec2 at) {
  const Vector2Int cell = view.LocateBubble(at);
  if (!view.GetBubbleAtCell(cell.y, cell.x)) return cell;
  Vector2Int best = cell;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (int dir = 0; dir < GameViewHelper::kDirectionCount; ++dir) {
    const Vector2Int rc = GameView::GetNeighborRC(cell.y, cell.x, dir);
    if (rc.x < 0 || rc.y < 0 || rc.y >= view.colCount() || view.GetBubbleAtCell(rc.x, rc.y)) continue;
    const float d = engine::Vec2::Distance(view.GetCellCenterWorldPosition(rc.x, rc.y), at);
    if (d < bestDistance) {
      bestDistance = d;
      best = {rc.y, rc.x};
    }
  }
  if (best == cell) engine::Log::Error("Landing cell (", cell.y, ", ", cell.x, ") is taken and has no free neighbour");
  return best;
}

}  // namespace

void Bubble::BubbleStopped(const MoveParam& param) {
  switch (superPower_) {
    case SuperPower::None:
    case SuperPower::Fire:
      ColorNewMatched(param.stopEnd);
      break;
    case SuperPower::Bomb: BombStopped(param.stopEnd); break;
    case SuperPower::Beam: BeamStopped(param.moveDir); break;
    case SuperPower::BlackHole: BlackHoleStopped(param.stopEnd); break;
    case SuperPower::Lightning: LightningStopped(param.stopEnd); break;
    case SuperPower::Pinwheel: PinwheelStopped(param.stopEnd); break;
    case SuperPower::Pierce: PierceStopped(param.stopEnd); break;
    case SuperPower::Kite: KiteStopped(param.stopEnd); break;
  }
  onBubbleHit = nullptr;
  auto* group = gameObject()->GetComponent<engine::SortingGroup>();
  if (!group) group = gameObject()->AddComponent<engine::SortingGroup>();
  group->SetSortingOrder(GameView::BUBBLE_SORTING_ORDER);
}

void Bubble::BubbleEndBottom() {
  if (onBubbleHit) onBubbleHit(0, SuperPower::None);
  onBubbleHit = nullptr;
  GameView* view = gameView_.get();
  DestroySelf();
  if (view) view->BubbleStop(this);
}

void Bubble::ColorNewMatched(bool stopEnd) {
  ResetParam();
  engine::Log::Info("stopEnd ", stopEnd ? "true" : "false");
  GameView* view = gameView_.get();
  if (!stopEnd || !view) {
    // Stopped on the way by the boss: nothing is placed and nobody else is hit.
    SelfBlast(SuperPower::None, false);
    if (view) view->BubbleStop(this);
    return;
  }

  const Vector2Int cell = LandingCell(*view, gameObject()->position());
  DestroyTrail();
  view->SetBubbleAtCell(cell.y, cell.x, this, true, true, false);

  MatchRings rings = view->FindNewColorMatchedBubbles(this, cell.y, cell.x).value_or(MatchRings{});
  const std::vector<Bubble*> fireSources = view->FindFireBubble(this);
  view->FindBubbleToFire(fireSources, rings, this);
  const std::vector<Bubble*> bombSlimes = view->FindBombSlimes(this);
  view->FindBubbleTwoCircleAround(bombSlimes, fireSources, rings, this, 1);
  const std::vector<Bubble*> dyeingSources = view->FindDyeingBubbles(this);
  view->FindBubbleTwoCircleAround(dyeingSources, fireSources, rings, this, 2);
  const std::vector<Bubble*> clouds = view->FindClouds(this);

  // The shot counts itself only when it hits something else.
  std::size_t hits = view->obstacles.bubbleToFire.size() + fireSources.size();
  hits += rings.all().size();
  if (onBubbleHit) onBubbleHit(hits > 0 ? static_cast<int>(hits) + 1 : 0, SuperPower::None);

  if (rings.empty()) {
    if (auto* movement = gameObject()->GetComponent<BubbleMovement>()) movement->DestroyTrailDelay();
  } else {
    InitDestroyList(rings);
    view->BubbleColorMatch();
  }
  StartRoutine(CreateMatchEffect(std::move(rings), Handles(bombSlimes), Handles(dyeingSources), Handles(clouds),
                                 Handles(fireSources)));
}

engine::Routine Bubble::CreateMatchEffect(MatchRings rings, std::vector<engine::Handle<Bubble>> bombSlimes,
                                          std::vector<engine::Handle<Bubble>> dyeingSources,
                                          std::vector<engine::Handle<Bubble>> clouds,
                                          std::vector<engine::Handle<Bubble>> fireSources) {
  effectEnd = false;
  RippleNeighbors();
  if (!rings.empty() || !fireSources.empty()) {
    // The shot bursts at once but keeps its cell, unseen, until its pops are over.
    SelfBlast(SuperPower::None, false);
    if (engine::GameObject* render = renderObject_.get()) render->SetActive(false);
  } else {
    AudioManager::Play("collision");
  }
  for (const auto& f : fireSources)
    if (Bubble* b = f.get(); Alive(b)) b->TakeHit(this, SuperPower::Fire);
  if (bombSlimes.empty())
    if (GameView* view = gameView_.get()) view->EndSlimeBomb();
  for (const auto* group : {&bombSlimes, &dyeingSources, &clouds})
    for (const auto& h : *group)
      if (Bubble* b = h.get(); Alive(b)) b->TakeHit(this, SuperPower::None);

  co_await engine::WaitForSeconds(kRingDelay);
  for (const auto& ring : rings) {
    for (const auto& h : ring) {
      // A bubble the fire already blasted is not hit twice.
      Bubble* b = h.get();
      if (!Alive(b) || b->destroyFlag) continue;
      b->RippleNeighbors();
      b->TakeHit(this, SuperPower::None);
    }
    co_await engine::WaitForSeconds(kRingDelay);
  }
  if (GameView* view = gameView_.get()) view->BubbleStop(this);
  effectEnd = true;
}

}  // namespace bubble
