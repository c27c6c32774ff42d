/*
 * Collects the level nodes below this object and binds them by index, so the fourth gets order
 * 10003; nodes past the 15 entries of LEVEL_POSITION stay unbound.
 */
#include "map/MapChallengePart.h"

#include "engine/GameObject.h"
#include "map/MapPartLevel.h"

namespace bubble {

void MapChallengePart::Start() {
  m_Levels.clear();
  for (MapPartLevel* node : gameObject()->GetComponentsInChildren<MapPartLevel>(true)) m_Levels.emplace_back(node);
  for (std::size_t i = 0; i < m_Levels.size() && i < LEVEL_POSITION.size(); ++i)
    if (MapPartLevel* node = m_Levels[i].get()) node->SetLevelId(LevelOrders::kChallengeStart + static_cast<int>(i));
}

}  // namespace bubble
