/*
 * Fills the shared analytics record with the level in play. UpdateLevelData takes a boss run's
 * values from the source hooks and otherwise derives them from the stored level order, while
 * ClearLevelData and ClearResultData each reset their own group of fields. An unset hook gives a
 * fallback value instead of being called.
 */
#include "services/analytics/GameSensorsModel.h"

#include "core/levels/LevelOrders.h"
#include "core/prefs/PrefsHelper.h"

namespace bubble {
namespace {

// Challenge orders start here and Christmas orders at twice it: levels count from 1 again.
constexpr int kOrdersPerMap = LevelOrders::kChallengeStart;  // each map's orders start at a multiple
constexpr const char* kNoEvent = "-1";

std::string CurrentActivity(bool normal, bool map) {
  const auto& f = GameSensorsModel::source.currentActivity;
  return f ? f(normal, map) : std::string(kNoEvent);
}

bool Ask(const std::function<bool()>& f) { return f && f(); }
int Ask(const std::function<int()>& f, int fallback) { return f ? f() : fallback; }

}  // namespace

GameSensorsModel& GameSensorsModel::Instance() {
  static GameSensorsModel instance;
  return instance;
}

void GameSensorsModel::UpdateLevelData() {
  if (Ask(source.isBossLevel)) {
    begin_event = CurrentActivity(false, false);
    begin_level = Ask(source.bossLevelIndex, 1);
    begin_level_number = Ask(source.bossLevelId, -1);
    return;
  }
  const int order = PrefsHelper::Instance().GetCurrentLevelId();
  // Stored orders count from 0 and each map has its own block, so order 0 and order kOrdersPerMap
  // both give level 1.
  begin_level = order % kOrdersPerMap + 1;
  // The hook counts positions from 1, hence order + 1.
  begin_level_number = source.orderToLevel ? source.orderToLevel(order + 1) : order;
  begin_event = CurrentActivity(!Ask(source.challengeMode), false);
}

void GameSensorsModel::ClearLevelData() {
  begin_event = CurrentActivity(false, true);
  begin_level = -1;
  begin_level_number = -1;
}

void GameSensorsModel::ClearResultData() {
  gameExhaust = 0;
  gameStep = 0;
  gameStars = 0;
  propNumber = 0;
  dollarGet = 0.f;
  gameReplayWay.clear();
  propType.clear();
}

}  // namespace bubble
