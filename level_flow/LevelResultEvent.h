#pragma once
// The result event of a level the player leaves, replays or finishes: on a Christmas level
// "bubble_xmas_levelresult" (snow balance, level number, result, snow got 0; no level context),
// on any other the level result event of event analytics with the level's result values.
// Results are the fixed texts "胜利" (won), "失败" (lost or left) and "重开" (replayed).

#include <string>

namespace bubble {

class LevelResultEvent {
 public:
  static constexpr const char* kWin = "胜利";
  static constexpr const char* kFail = "失败";
  static constexpr const char* kReplay = "重开";

  /// Sends the result event of the level of this order.
  static void Send(int levelOrder, const std::string& result);
};

}  // namespace bubble
