// The winning streak's fire bubbles at a level's start, owned by the obstacle subsystem: made at
// the launcher, each flies onto a bubble of the board (none next to another) and takes its
// place; the level's first round waits until they have arrived.

#include <algorithm>
#include <string>

#include "board/Bubble.h"
#include "board/BubbleMovement.h"
#include "board/Factory.h"
#include "board/GameView.h"
#include "board/LevelEvents.h"
#include "core/prefs/PrefsHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SortingGroup.h"
#include "engine/World.h"
#include "launcher/Emitter.h"
#include "obstacles/BubbleObstacle.h"

namespace bubble {

void GameView::ClearFireFlag() { obstacles.fireFlag = true; }

std::vector<Bubble*> GameView::GetFireReplaceBubbles() {
  std::vector<Bubble*> candidates;
  engine::GameObject* container = bubblesContainer();
  if (!container) return candidates;
  for (const auto& child : container->children()) {
    Bubble* b = child->GetComponent<Bubble>();
    if (!b || child->IsDestroying() || b->scorpionFlag()) continue;
    if (b->FindObstacleWithPriority(BubbleObstacle::kCloudPriority)) continue;
    candidates.push_back(b);
  }
  RemoveBubbleWithPriority(candidates, BubbleObstacle::kAnimalPriority);
  return candidates;
}

std::vector<Bubble*> GameView::CreateFireBubble(int count) {
  std::vector<Bubble*> fires;
  Factory* factory = Factory::Instance();
  if (!factory) {
    engine::Log::Error("CreateFireBubble: no bubble factory in the scene");
    return fires;
  }
  const BubbleModel model = BubbleModel::CreateObstacleBubbleModel(BubbleModel::SpecialEffectType::Fire);
  const Emitter* e = emitter();
  const engine::Vec2 start = e ? e->gameObject()->position() : engine::Vec2{};
  for (int i = 0; i < count; ++i) {
    engine::GameObject* object = factory->CreateBubble();
    Bubble* fire = object ? object->GetComponent<Bubble>() : nullptr;
    if (!fire) continue;
    fire->SetBubbleModel(model);
    fire->SetGameView(this);
    fire->Build(SuperPower::None);
    fire->UpgradeBubble(SuperPower::Fire);
    object->SetPosition(start);
    if (engine::GameObject* parent = bubblesContainer()) {
      object->SetParent(parent);
      object->SetPosition(start);
    }
    object->SetZ(0.f);
    RefreshSortGroup(fire, kFireBubbleSortingOrder);
    fires.push_back(fire);
  }
  return fires;
}

engine::Routine GameView::SetFireBubbleInBoard() {
  if (!obstacles.fireFlag) co_return;
  obstacles.fireFlag = false;
  // The events that start a level with fire bubbles (the winning streak's buff) say how many.
  const int count = LevelEvents::FireBubblesAtStart(PrefsHelper::Instance().GetCurrentLevelId());
  if (count <= 0) co_return;

  std::vector<Bubble*> candidates = GetFireReplaceBubbles();
  engine::Log::Info("fireBubbles ", count);
  const std::vector<Bubble*> fires = CreateFireBubble(count);
  engine::Random& random = engine::Random::Shared();
  for (Bubble* fire : fires) {
    // Each target takes its neighbours out of the running: a board too small for every fire
    // bubble leaves the rest unplaced.
    if (candidates.empty()) {
      engine::Log::Warning("No bubble left for a fire bubble; it is not placed");
      world().Destroy(fire->gameObject());
      continue;
    }
    Bubble* target = candidates[static_cast<std::size_t>(random.Range(0, static_cast<int>(candidates.size())))];
    if (auto* movement = fire->gameObject()->GetComponent<BubbleMovement>()) movement->MoveToBubble(target);
    std::erase(candidates, target);
    for (Bubble* n : FindNeighbors(target)) std::erase(candidates, n);
  }
  co_await engine::WaitForSeconds(kFireBubbleFlightSeconds);
}

}  // namespace bubble
