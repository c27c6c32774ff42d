#pragma once
// The shared analytics record of the level being played, read by the analytics events.
// interim: the fields and resets only; filling the level context from the level being played
// comes with the analytics work.

#include <string>

namespace bubble {

class GameSensorsModel {
 public:
  static GameSensorsModel& Instance();

  /// Sets the level context before a level.
  void UpdateLevelData();
  /// Resets the level context for events outside a level.
  void ClearLevelData();
  /// Zeroes the per-level result values.
  void ClearResultData();

  int gameExhaust = 0;    ///< moves left at the end of a won level
  std::string propType;   ///< the prop reported with the level's events
  int propNumber = 0;

 private:
  GameSensorsModel() = default;
};

}  // namespace bubble
