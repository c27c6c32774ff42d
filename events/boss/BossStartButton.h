#pragma once
// The "Start" of the boss screens (the event dialog and the result window): a free run when one
// is left today, else the purchase of one when one can be bought, else the tip that none is
// left. Today's counts are read again at the tap, so a count shown before midnight or before
// another screen spent a run never starts a run that is not there. A bought run is started by the
// screen beneath the purchase dialog when it is back on top.
//
// Main thread only.

#include <functional>

namespace bubble {

class Dialog;

struct BossStartButton {
  enum class Outcome { FreeRun, Purchase, NoneLeft };

  /// Handles the tap on `screen`: spends a free run and calls `startRun`, or pushes the purchase
  /// dialog above `screen`, or shows the tip.
  static Outcome Press(Dialog& screen, const std::function<void()>& startRun);
  /// Back on top after the purchase dialog: when a run was bought there, takes `screen`'s button
  /// guard and the bought run's flag and answers true (the screen then starts the run).
  static bool TakeBoughtRun(Dialog& screen);
};

}  // namespace bubble
