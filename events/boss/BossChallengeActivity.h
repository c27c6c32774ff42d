#pragma once
// The boss challenge: rotation event 3, three days of boss runs.
// interim: only its place in the rotation (unlock key, id, days) and its name; the boss levels,
// runs, scores and rewards come with the boss event's work.

#include "events/ActivityBase.h"

namespace bubble {

class BossChallengeActivity : public ActivityBase {
 public:
  static BossChallengeActivity& Instance();

  std::string TitleKey() const override { return "Boss_Title"; }

 private:
  BossChallengeActivity();
};

}  // namespace bubble
