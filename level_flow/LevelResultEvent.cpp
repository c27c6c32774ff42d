/*
 * Routes a level's result to one of two analytics events, chosen by asking the shared level-flow
 * hooks whether the level is a Christmas one.
 */
#include "level_flow/LevelResultEvent.h"

#include "board/LevelFlowHooks.h"
#include "services/analytics/GameSensorsDataHelper.h"

namespace bubble {

void LevelResultEvent::Send(int levelOrder, const std::string& result) {
  LevelFlowHooks& hooks = LevelFlowHooks::Shared();
  if (!hooks.isChristmasLevel(levelOrder)) {
    GameSensorsDataHelper::GameResult(result);
    return;
  }
  // The order counts from zero, the event from one: levelOrder 4 is sent as xmas_level 5.
  GameSensorsDataHelper::Track(GameSensorsEvent::BUBBLE_XMAS_LEVELRESULT,
                               {KV::New("snow_remain", hooks.christmasSnowCount()), KV::New("xmas_level", levelOrder + 1),
                                KV::New("xmas_result", result), KV::New("snow_get", 0)});
}

}  // namespace bubble
