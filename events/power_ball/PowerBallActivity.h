#pragma once
// The power-ball lottery's schedule: a self-scheduled event over NormalActivityBase that, once
// unlocked, never ends. Every day of the game clock from 00:00 of the first day is one issue
// (PowerBallController keeps the numbers and draws); each time the clock is asked after a day
// change, the new day's issue starts and the finished one waits to be drawn.
//
// It is locked while the cash-reward feature is hidden, and until the map unlocks it (the stored
// max unlocked level order reaching kUnlockOrder). Stored keys: "power_ball_unlock",
// "power_ball_start_time" (decimal seconds of 00:00 of the first day), "power_ball_day_count"
// (the highest issue started) and "power_ball_need_reward" (a finished issue waits).
//
// One instance for the whole run (Instance()). Main thread only.

#include <cstdint>
#include <string>

#include "events/NormalActivityBase.h"

namespace bubble {

class PowerBallActivity : public NormalActivityBase<PowerBallActivity> {
 public:
  /// The max unlocked level order at which the map unlocks the lottery.
  static constexpr int kUnlockOrder = 20;

  /// Unlocks the lottery for good.
  void Unlock();
  /// A finished issue waits to be drawn.
  bool NeedReward() const;
  /// Unlocked and the clock at or after the start (asks the clock, which may start a new issue).
  bool HasOpen() const;
  /// The language key of the lottery's name.
  std::string TitleKey() const override { return "LuckyBall_Title"; }
  /// Main: the screen of the lottery's state (PowerBallPanel::ShowDialog), the information at
  /// the first look (the map's pop-up, which reports itself); Pick: the chooser;
  /// Draw: the draw (only with the cash SDK ready and the network on).
  bool ShowScreen(Screen screen, MapLayer* map) override;
  /// Main: the first look is still to come; Pick: a pick waits; Draw: a draw or its prize waits.
  bool ScreenDue(Screen screen) const override;

  // --- the slots ---
  void InitParam() override;
  /// Stores 00:00 of today as the start and makes the first issues.
  void OnSetStartTime() override;
  /// Locked while the cash-reward feature is hidden, or until unlocked.
  bool ActivityLocked() const override;
  /// Seconds left in the running issue (1 to 86400), -1 while the clock stands before the start
  /// (or the start does not read). Starts the issues of the days that began since it last asked.
  std::int64_t CheckRemainTime() const override;

 private:
  friend NormalActivityBase<PowerBallActivity>;
  PowerBallActivity() = default;
};

}  // namespace bubble
