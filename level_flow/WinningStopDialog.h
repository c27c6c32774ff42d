#pragma once
// The continue offer "WinningStopDialog" of a loss that would cost event progress (a winning
// streak, collected items, Christmas progress, rescued animals); the loss reason is the arg1 of
// the pushed request.
// interim: the same loss notice and "GiveUp" as the plain continue offer; the revival for coins
// comes with the continue offers.

#include "level_flow/BubbleBuyDialog.h"

namespace bubble {

class WinningStopDialog : public BubbleBuyDialog {
 protected:
  const char* TitleKey() const override { return "WinningStop_OutOfMoves"; }
};

}  // namespace bubble
