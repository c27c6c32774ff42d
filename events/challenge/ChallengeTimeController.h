#pragma once
// The challenge levels' countdown text: while it is visible, "Challenge_Countdown" and the time
// left of the event, read each time it becomes visible and counted down every second.
//
// A component on the text's object (or a parent of it, with `description` set). Main thread only.

#include "events/ActivityCountdown.h"

namespace bubble {

class ChallengeTimeController : public ActivityCountdown {
 public:
  ChallengeTimeController();
};

}  // namespace bubble
