// Board-wide obstacle work of the board, owned by the obstacle subsystem: clouds, the neighbour
// searches by obstacle priority, bubble lists filtered by priority, drawing order and the
// round's sound budgets.

#include <algorithm>

#include "board/Bubble.h"
#include "board/GameView.h"
#include "core/resources/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/SortingGroup.h"
#include "obstacles/BubbleObstacle.h"

namespace bubble {

// Keeps each cloud once: the handle is searched for before it is appended, and null is ignored.
void GameView::AddCloudObstacle(BubbleObstacle* cloud) {
  if (!cloud) return;
  engine::Handle<BubbleObstacle> handle(cloud);
  if (std::find(obstacles.cloudObstacles.begin(), obstacles.cloudObstacles.end(), handle) ==
      obstacles.cloudObstacles.end())
    obstacles.cloudObstacles.push_back(handle);
}

// Also sweeps out empty handles, so a null argument still does that clean-up.
void GameView::RemoveCloudObstacle(BubbleObstacle* cloud) {
  engine::Handle<BubbleObstacle> handle(cloud);
  std::erase_if(obstacles.cloudObstacles, [&](const auto& c) { return c == handle || !c; });
}

// Looks only at direct neighbours and keeps the order FindNeighbors gives; the four searches below
// differ just in the priority they pass. A null bubble gives an empty list.
std::vector<Bubble*> GameView::FindBubblesByPriority(const Bubble* bubble, int priority) const {
  std::vector<Bubble*> found;
  if (!bubble) return found;
  for (Bubble* n : FindNeighbors(bubble))
    if (n->FindObstacleWithPriority(priority)) found.push_back(n);
  return found;
}

std::vector<Bubble*> GameView::FindFireBubble(const Bubble* bubble) const {
  return FindBubblesByPriority(bubble, BubbleObstacle::kFirePriority);
}

std::vector<Bubble*> GameView::FindBombSlimes(const Bubble* bubble) const {
  return FindBubblesByPriority(bubble, BubbleObstacle::kBombSlimePriority);
}

std::vector<Bubble*> GameView::FindDyeingBubbles(const Bubble* bubble) const {
  return FindBubblesByPriority(bubble, BubbleObstacle::kDyeingPriority);
}

std::vector<Bubble*> GameView::FindClouds(const Bubble* bubble) const {
  return FindBubblesByPriority(bubble, BubbleObstacle::kCloudPriority);
}

// Filters the caller's list in place. Null entries stay, since the test needs a bubble to ask.
void GameView::RemoveBubbleWithPriority(std::vector<Bubble*>& bubbleList, int priority) const {
  std::erase_if(bubbleList, [priority](Bubble* b) { return b && b->FindObstacleWithPriority(priority); });
}

// Every copy of a used bubble leaves the visible list. Nulls among the used ones are skipped, so
// null entries in visibleBubbles stay.
void GameView::RemoveUsedBubble(std::vector<Bubble*>& visibleBubbles, const std::vector<Bubble*>& usedBubbles) const {
  for (Bubble* used : usedBubbles)
    if (used) std::erase(visibleBubbles, used);
}

// Changes an existing sorting group only; a bubble without one is left as it is.
void GameView::RefreshSortGroup(Bubble* bubble, int order) const {
  if (!bubble) return;
  if (auto* group = bubble->gameObject()->GetComponent<engine::SortingGroup>()) group->SetSortingOrder(order);
}

// Refills the budgets, pairing names and counts by index, so soundClampCounts needs at least as
// many entries as soundNames. For a repeated name the last count wins.
void GameView::InitSoundClampCount() {
  obstacles.soundClampCount.clear();
  for (std::size_t i = 0; i < obstacles.soundNames.size(); ++i)
    obstacles.soundClampCount[obstacles.soundNames[i]] = obstacles.soundClampCounts[i];
}

// A name with a budget of 2 plays twice and then stays silent until InitSoundClampCount refills
// it. A name without an entry never plays.
void GameView::PlayClampSound(const std::string& name) {
  auto it = obstacles.soundClampCount.find(name);
  if (it == obstacles.soundClampCount.end() || it->second <= 0) return;
  // The budget is spent even when there is no audio manager to play the sound.
  --it->second;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayObstacleSound(name);
}

}  // namespace bubble
