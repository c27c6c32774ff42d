/*
 * Binding works by looking up the section's nodes and slots afresh and handing each its number, so
 * one section object can serve any stretch of the map.
 */
#include "map/MapPart.h"

#include "engine/GameObject.h"
#include "map/MapPartGarniture.h"
#include "map/MapPartLevel.h"

namespace bubble {

void MapPart::SetPartId(int id) {
  mPartId = id;
  Refresh();
}

void MapPart::Refresh() {
  m_Levels.clear();
  for (MapPartLevel* level : gameObject()->GetComponentsInChildren<MapPartLevel>(true)) m_Levels.emplace_back(level);
  m_Garniture.clear();
  for (MapPartGarniture* slot : gameObject()->GetComponentsInChildren<MapPartGarniture>(true)) m_Garniture.emplace_back(slot);
  // Orders count from 0: section 2 binds node 0 to order 62 and node 30 to order 92.
  for (int i = 0; i < static_cast<int>(m_Levels.size()); ++i)
    if (MapPartLevel* level = m_Levels[static_cast<std::size_t>(i)].get()) level->SetLevelId(mPartId * MAP_PART_LEVELS_COUNT + i);
  for (auto& slot : m_Garniture)
    if (slot) slot->SetParentPartId(mPartId);
}

}  // namespace bubble
