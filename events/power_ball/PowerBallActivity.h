#pragma once
// The power-ball lottery's schedule: a self-scheduled event over NormalActivityBase.
// interim: it never opens yet; its keys, days, rule and draws come with the lottery's work.

#include "events/NormalActivityBase.h"

namespace bubble {

class PowerBallActivity : public NormalActivityBase<PowerBallActivity> {
 public:
  /// The lottery runs now.
  bool HasOpen() const { return false; }
  /// Unlocks the lottery (the map calls it once the player has reached its level).
  void Unlock() {}

 private:
  friend NormalActivityBase<PowerBallActivity>;
  PowerBallActivity() = default;
};

}  // namespace bubble
