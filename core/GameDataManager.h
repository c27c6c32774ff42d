#pragma once
// The data hub: the level maps, the level count and the play-mode flags that most of the game
// reads, and the turn of a map position into a level id.
//
// interim: only the level maps and the level look-ups live here so far; the start-up hub that
// fills them from the tables, survives scene changes and holds the rest of the shared state
// comes later.

#include <cstdint>
#include <map>

#include "core/InitBubbleColor.h"

namespace bubble {

class GameDataManager {
 public:
  /// Answer of OrderToLevel for an order that no map knows.
  static constexpr std::int32_t kNoLevelId = -1;
  /// 1-based orders above this are challenge orders.
  static constexpr std::int32_t kChallengeOrderStart = 10000;
  /// 1-based orders above this are Christmas orders.
  static constexpr std::int32_t kChristmasOrderStart = 20000;

  /// The hub the game reads. Tests may build their own.
  static GameDataManager& Instance();

  std::map<std::int32_t, std::int32_t> levelDifficulty;             // level id -> difficulty
  std::map<std::int32_t, std::int32_t> levelPassRate;               // level id -> pass rate in percent
  std::map<std::int32_t, std::int32_t> levelGold;                   // 1-based order -> treasure coins
  std::map<std::int32_t, InitBubbleColor> levelBubbleColor;         // level id -> first launcher colours
  std::map<std::int32_t, std::int32_t> levelOrder;                  // 1-based order -> level id
  std::int32_t total_levels_count = 0;                              // normal levels
  bool challengeLevel = false;                                      // playing the challenge map
  bool christmasLevel = false;                                      // playing the Christmas map

  // interim: stand-ins for the challenge event's order map (1-based order -> level id) and the
  // Christmas table's level ids (1-based order - 1 -> level id) until those subsystems exist.
  std::map<std::int32_t, std::int32_t> challengeLevelOrder;
  std::map<std::int32_t, std::int32_t> christmasLevelID;

  /// The level id at a 1-based order (0-based order + 1): the challenge map in challenge mode or
  /// above 10000, the Christmas ids in Christmas mode or above 20000, else the normal order.
  /// An order no map knows is logged as an error and gives kNoLevelId, which names no asset.
  std::int32_t OrderToLevel(std::int32_t order) const;
  /// Whether the level id's difficulty is above 0; an unknown id is logged and counts as not hard.
  bool IsLevelHard(std::int32_t level) const;
};

}  // namespace bubble
