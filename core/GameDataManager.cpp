#include "core/GameDataManager.h"

#include <limits>

#include "engine/Log.h"

namespace bubble {

GameDataManager& GameDataManager::Instance() {
  static GameDataManager instance;
  return instance;
}

std::int32_t GameDataManager::OrderToLevel(std::int32_t order) const {
  if (challengeLevel || order > kChallengeOrderStart) {
    if (auto it = challengeLevelOrder.find(order); it != challengeLevelOrder.end()) return it->second;
  }
  if ((christmasLevel || order > kChristmasOrderStart) && order > std::numeric_limits<std::int32_t>::min()) {
    if (auto it = christmasLevelID.find(order - 1); it != christmasLevelID.end()) return it->second;
  }
  if (auto it = levelOrder.find(order); it != levelOrder.end()) return it->second;
  // A hole in the order table is a content fault; naming no asset lets the caller fall back to a
  // random level instead of ending the operation.
  engine::Log::Error("No level id for order ", order, " in the level order table");
  return kNoLevelId;
}

bool GameDataManager::IsLevelHard(std::int32_t level) const {
  auto it = levelDifficulty.find(level);
  if (it == levelDifficulty.end()) {
    engine::Log::Error("No difficulty for level ", level, " in the level table");
    return false;
  }
  return it->second > 0;
}

}  // namespace bubble
