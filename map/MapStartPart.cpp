/*
 * Start refills both lists from the children, then binds node i to order i, or to kChallengeStart
 * + i while challengeLevel is set.
 */
#include "map/MapStartPart.h"

#include "core/common/GameData.h"
#include "engine/GameObject.h"
#include "map/MapPartGarniture.h"
#include "map/MapPartLevel.h"

namespace bubble {

void MapStartPart::Start() {
  m_Levels.clear();
  for (MapPartLevel* level : gameObject()->GetComponentsInChildren<MapPartLevel>(true)) m_Levels.emplace_back(level);
  m_Garniture.clear();
  for (MapPartGarniture* slot : gameObject()->GetComponentsInChildren<MapPartGarniture>(true)) m_Garniture.emplace_back(slot);
  const int first = GameData::Instance().challengeLevel ? MapPartLevel::kChallengeStart : 0;
  // Binds as many nodes as were found, whatever MAP_PART_LEVELS_COUNT says.
  for (int i = 0; i < static_cast<int>(m_Levels.size()); ++i)
    if (MapPartLevel* level = m_Levels[static_cast<std::size_t>(i)].get()) level->SetLevelId(first + i);
}

}  // namespace bubble
