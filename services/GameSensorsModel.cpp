/*
 * Keeps one process-wide record whose result values reset on their own, apart from the level
 * context, which GameSensorsDataHelper holds and ClearLevelData replaces whole.
 */
#include "services/GameSensorsModel.h"

#include "services/GameSensorsDataHelper.h"

namespace bubble {

GameSensorsModel& GameSensorsModel::Instance() {
  static GameSensorsModel instance;
  return instance;
}

void GameSensorsModel::UpdateLevelData() {}

void GameSensorsModel::ClearLevelData() { GameSensorsDataHelper::Context() = {}; }

void GameSensorsModel::ClearResultData() {
  gameExhaust = 0;
  propType.clear();
  propNumber = 0;
}

}  // namespace bubble
