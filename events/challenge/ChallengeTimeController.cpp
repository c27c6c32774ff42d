/*
 * Presets a countdown's text key and format, and supplies its remaining time through a callback
 * that asks the challenge event.
 */
#include "events/challenge/ChallengeTimeController.h"

#include "events/challenge/ChallengeLevelActivity.h"

namespace bubble {

ChallengeTimeController::ChallengeTimeController() {
  key = "Challenge_Countdown";
  format = Format::Dialog;
  remainSource = [] { return ChallengeLevelActivity::Instance().CheckRemainTime(); };
}

}  // namespace bubble
