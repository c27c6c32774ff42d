#include "events/boss/BossChallengeActivity.h"

#include "core/prefs/PrefsKeyDef.h"

namespace bubble {
namespace {

constexpr int kActivityId = 3;
constexpr int kDays = 3;

}  // namespace

BossChallengeActivity& BossChallengeActivity::Instance() {
  static BossChallengeActivity instance;
  return instance;
}

BossChallengeActivity::BossChallengeActivity()
    : ActivityBase({PrefsKeyDef::BOSS_CHALLENGE_UNLOCK, kActivityId, kDays, 0}) {}

}  // namespace bubble
