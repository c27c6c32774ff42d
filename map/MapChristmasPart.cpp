#include "map/MapChristmasPart.h"

#include "core/common/GameData.h"
#include "engine/GameObject.h"
#include "map/MapPartLevel.h"

namespace bubble {

void MapChristmasPart::Start() {
  m_Levels.clear();
  for (MapPartLevel* node : gameObject()->GetComponentsInChildren<MapPartLevel>(true)) m_Levels.emplace_back(node);
  // Binding never starts the walk to a won level; the map's show does.
  GameData& data = GameData::Instance();
  const bool walk = data.needMoveUser;
  data.needMoveUser = false;
  for (std::size_t i = 0; i < m_Levels.size() && i < LEVEL_POSITION.size(); ++i)
    if (MapPartLevel* node = m_Levels[i].get()) node->SetLevelId(LevelOrders::kChristmasStart + static_cast<int>(i));
  data.needMoveUser = walk;
}

}  // namespace bubble
