#pragma once
// The analytics record of the level in play: the level context that events sent with level
// information carry (which event, which level), and the result values that the level result
// event reports.
//
// One instance for the process (Instance), never replaced; it keeps its values across levels and
// only UpdateLevelData, ClearLevelData and ClearResultData change them wholesale. The level
// context is read through `source`, which the composition root fills: the live events and the
// data hub sit beside or above this class (the events call analytics themselves). Main thread.

#include <functional>
#include <string>

namespace bubble {

class GameSensorsModel {
 public:
  /// Where the level context comes from. An unset entry reads as: no event running ("-1"), no
  /// boss level, the normal map, and the level id equal to the order.
  struct LevelSource {
    /// The label of the running events for analytics (normal: a level of the normal map; map:
    /// outside a level).
    std::function<std::string(bool normal, bool map)> currentActivity;
    std::function<bool()> isBossLevel;
    /// The boss stage being played, 1-based, and its level id.
    std::function<int()> bossLevelIndex;
    std::function<int()> bossLevelId;
    /// The challenge map is in force.
    std::function<bool()> challengeMode;
    /// The level asset id of a 1-based level position.
    std::function<int(int oneBasedOrder)> orderToLevel;
  };
  static inline LevelSource source;

  static GameSensorsModel& Instance();

  /// Sets the level context for the level now starting (the current level order, or the boss
  /// stage on a boss run).
  void UpdateLevelData();
  /// The context outside a level: the map's event label, level -1, level number -1.
  void ClearLevelData();
  /// Zeroes the result values before a level.
  void ClearResultData();
  /// Every field back to its first value (tests).
  void ResetForTest() { *this = GameSensorsModel(); }

  int gameExhaust = 0;        ///< moves left; at a win, the moves turned into points
  int gameStep = 0;           ///< shots taken in the level
  int gameStars = 0;          ///< stars earned
  std::string gameReplayWay;  ///< "结算弹框重开" (from a result dialog) or "菜单界面重开" (from the pause menu)
  std::string propType;       ///< "蝎子" (scorpions counted) or "锤子" (a hammer won)
  float dollarGet = 0.f;      ///< cash won at the level's end
  int propNumber = 0;         ///< scorpions counted, or 1 for a hammer
  std::string begin_event = "-1";
  int begin_level = 0;
  int begin_level_number = 0;

 private:
  GameSensorsModel() = default;
};

}  // namespace bubble
