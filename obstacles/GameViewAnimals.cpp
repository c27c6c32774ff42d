// The animal mode on the board, owned by the obstacle subsystem: the animal panel with its holder
// slots and counter, the release of caged animals by a drop, the count that wins the level and
// the rescued animals' win.

#include <string>

#include "board/Bubble.h"
#include "board/GameView.h"
#include "core/levels/RandomUtils.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "obstacles/AnimalController.h"
#include "obstacles/AnimalObstacle.h"

namespace bubble {
namespace {

engine::GameObject* Panel(const GameView& view) {
  engine::GameObject* slots = view.animalParent.get();
  return slots ? slots->parent() : nullptr;
}

}  // namespace

void GameView::InitAnimalsInfo(int /*levelOrder*/) {
  const bool animalLevel = animal.totalAnimalCount > 0;
  if (animalLevel) {
    // The animals of an earlier play of this board leave their slots.
    for (const auto& slot : animal.animalUsedPositions)
      if (engine::GameObject* s = slot.get())
        for (const auto& child : s->children())
          if (!child->IsDestroying()) world().Destroy(child.get());
    animal.animalUnusePositions.clear();
    animal.animalUsedPositions.clear();
    animal.slotsReady = false;
  }
  if (engine::GameObject* panel = Panel(*this)) panel->SetActive(animalLevel);
  animal.saveAllAnimals = false;
  round.animalMoveCount = 0;
}

void GameView::ShowAnimalCount(int count, int total) {
  animal.currentAnimalCount = count;
  animal.totalAnimalCount = total;
  if (engine::Text* text = animalCountText.get()) text->SetText(std::to_string(count) + "/" + std::to_string(total));
}

void GameView::FindAnimals(const std::vector<Bubble*>& dropList) {
  if (boss.bossHitFlag) return;
  for (auto it = dropList.rbegin(); it != dropList.rend(); ++it) {
    Bubble* b = *it;
    BubbleObstacle* cage = b ? b->FindObstacleWithPriority(kAnimalPriority) : nullptr;
    if (auto* animalObstacle = cage ? cage->gameObject()->GetComponent<AnimalObstacle>() : nullptr) animalObstacle->Release();
  }
}

engine::GameObject* GameView::GetAnimalRandomParent() {
  if (!animal.slotsReady) {
    animal.animalUnusePositions.clear();
    animal.animalUsedPositions.clear();
    if (engine::GameObject* slots = animalParent.get())
      for (const auto& child : slots->children()) animal.animalUnusePositions.emplace_back(child.get());
    animal.slotsReady = true;
  }
  if (animal.animalUnusePositions.empty()) {
    // More animals than slots: the level asset holds too many. The release still counts.
    engine::Log::Warning("The animal panel has no free slot left; a released animal is counted without one");
    return nullptr;
  }
  engine::Handle<engine::GameObject> slot = RandomUtils::RandomDrawFromStack(animal.animalUnusePositions);
  animal.animalUsedPositions.push_back(slot);
  return slot.get();
}

void GameView::AddAnimalCount(int count) {
  ShowAnimalCount(animal.currentAnimalCount + count, animal.totalAnimalCount);
  if (animal.currentAnimalCount == animal.totalAnimalCount)
    for (const auto& listener : onWin)
      if (listener) listener(true);
}

bool GameView::SaveAllAnimals() const {
  return animal.currentAnimalCount > 0 && animal.currentAnimalCount >= animal.totalAnimalCount;
}

void GameView::AnimalsMoveStart() { ++round.animalMoveCount; }

void GameView::AnimalsMoveEnd() {
  if (round.animalMoveCount > 0) --round.animalMoveCount;
}

void GameView::PlayAnimalWinEffect() {
  for (const auto& slot : animal.animalUsedPositions)
    if (engine::GameObject* s = slot.get())
      for (const auto& child : s->children())
        if (auto* rescued = child->GetComponent<AnimalController>()) rescued->Win();
}

}  // namespace bubble
