/*
 * Looks up the level for the current order plus one, then adds one to the result.
 */
#include "launcher/LauncherReports.h"

#include "core/common/GameData.h"
#include "core/prefs/PrefsHelper.h"

namespace bubble {

std::string LauncherReports::LevelTab() {
  const int order = PrefsHelper::Instance().GetCurrentLevelId();
  return std::to_string(GameData::Instance().OrderToLevel(order + 1) + 1);
}

}  // namespace bubble
