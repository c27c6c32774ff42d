#pragma once
// The level orders of the game's three maps, defined here once: normal levels from 0, the
// challenge event's levels from 10000 (15 in an edition) and the Christmas event's levels from
// 20000 (30 in an edition). A level order is a level's 0-based position on its map; the map's
// start tells the maps apart.

namespace bubble {

struct LevelOrders {
  static constexpr int kChallengeStart = 10000;
  static constexpr int kChallengeLevels = 15;
  static constexpr int kChristmasStart = 20000;
  static constexpr int kChristmasLevels = 30;

  /// The order lies in the challenge edition's range.
  static constexpr bool IsChallengeOrder(int order) {
    return order >= kChallengeStart && order < kChallengeStart + kChallengeLevels;
  }
  /// The order lies in the Christmas edition's range.
  static constexpr bool IsChristmasOrder(int order) {
    return order >= kChristmasStart && order < kChristmasStart + kChristmasLevels;
  }
};

}  // namespace bubble
