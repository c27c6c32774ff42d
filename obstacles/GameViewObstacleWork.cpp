// Board-wide obstacle work of the board, owned by the obstacle subsystem: clouds, the neighbour
// searches by obstacle priority, the burn, slime and recolour sets, winged and caged bubbles,
// drawing order and the round's sound budgets.
//
// interim: the burn set, the slime and recolour rings, the bomb-slime end, the winged flights
// and the animal release do nothing yet; they come with the obstacle subsystem.

#include <algorithm>

#include "board/Bubble.h"
#include "board/GameView.h"
#include "engine/GameObject.h"
#include "engine/SortingGroup.h"
#include "obstacles/BubbleObstacle.h"

namespace bubble {
namespace {
constexpr int kFirePriority = -5;
constexpr int kBombSlimePriority = -2;
constexpr int kDyeingPriority = -8;
constexpr int kCloudPriority = -4;

std::vector<Bubble*> NeighborsWithPriority(const GameView& view, const Bubble* bubble, int priority) {
  std::vector<Bubble*> found;
  for (Bubble* n : view.FindNeighbors(bubble))
    if (n->FindObstacleWithPriority(priority)) found.push_back(n);
  return found;
}
}  // namespace

void GameView::AddCloudObstacle(BubbleObstacle* cloud) {
  if (!cloud) return;
  engine::Handle<BubbleObstacle> handle(cloud);
  if (std::find(obstacles.cloudObstacles.begin(), obstacles.cloudObstacles.end(), handle) ==
      obstacles.cloudObstacles.end())
    obstacles.cloudObstacles.push_back(handle);
}

void GameView::RemoveCloudObstacle(BubbleObstacle* cloud) {
  engine::Handle<BubbleObstacle> handle(cloud);
  std::erase_if(obstacles.cloudObstacles, [&](const auto& c) { return c == handle || !c; });
}

std::vector<Bubble*> GameView::FindFireBubble(const Bubble* bubble) const {
  return NeighborsWithPriority(*this, bubble, kFirePriority);
}

std::vector<Bubble*> GameView::FindBombSlimes(const Bubble* bubble) const {
  return NeighborsWithPriority(*this, bubble, kBombSlimePriority);
}

std::vector<Bubble*> GameView::FindDyeingBubbles(const Bubble* bubble) const {
  return NeighborsWithPriority(*this, bubble, kDyeingPriority);
}

std::vector<Bubble*> GameView::FindClouds(const Bubble* bubble) const {
  return NeighborsWithPriority(*this, bubble, kCloudPriority);
}

void GameView::FindBubbleToFire(const std::vector<Bubble*>& /*fireSource*/,
                                std::vector<BubbleList>& /*colorMatchedList*/, Bubble* /*source*/) {}

void GameView::FindBubbleTwoCircleAround(const std::vector<Bubble*>& /*slimeSource*/,
                                         const std::vector<Bubble*>& /*fireSource*/,
                                         const std::vector<BubbleList>& /*colorMatchedList*/, Bubble* /*source*/,
                                         int /*type*/) {}

void GameView::EndSlimeBomb() {}

int GameView::FindWingsObstacles(const std::vector<Bubble*>& /*dropList*/) { return 0; }

void GameView::FindEmptyBubbleRowsPos(int /*wingsCount*/) {}

void GameView::FindAnimals(const std::vector<Bubble*>& /*dropList*/) {}

void GameView::RemoveBubbleWithPriority(std::vector<Bubble*>& bubbleList, int priority) const {
  std::erase_if(bubbleList, [priority](Bubble* b) { return b && b->FindObstacleWithPriority(priority); });
}

void GameView::RemoveUsedBubble(std::vector<Bubble*>& visibleBubbles, const std::vector<Bubble*>& usedBubbles) const {
  for (Bubble* used : usedBubbles)
    if (used) std::erase(visibleBubbles, used);
}

void GameView::RefreshSortGroup(Bubble* bubble, int order) const {
  if (!bubble) return;
  if (auto* group = bubble->gameObject()->GetComponent<engine::SortingGroup>()) group->SetSortingOrder(order);
}

void GameView::InitSoundClampCount() {
  obstacles.soundClampCount.clear();
  for (std::size_t i = 0; i < obstacles.soundNames.size(); ++i)
    obstacles.soundClampCount[obstacles.soundNames[i]] = obstacles.soundClampCounts[i];
}

}  // namespace bubble
