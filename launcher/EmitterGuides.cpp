// The launcher's first-time guides and idle animations.
//
// interim: the guides (finger, swap hint, bar tips, skill introductions, obstacle guide line) and
// the idle timer come with the launcher's guides; until then no guide is armed, the idle timer
// does not run and the skill introduction answers that none is shown.

#include <algorithm>
#include <cmath>

#include "core/common/GameData.h"
#include "core/common/TimeHelper.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "launcher/Emitter.h"

namespace bubble {
namespace {

constexpr double kRadiansToDegrees = 180.0 / 3.14159265358979323846;
// A shot further off the obstacle guide's direction than this ends the guide (degrees).
constexpr double kGuideAngleTolerance = 5.0;

void PlayState(engine::Animator* animator, const char* state) {
  if (animator && animator->controller() && animator->controller()->FindState(state)) animator->Play(state);
}

}  // namespace

void Emitter::StartGuide() {
  needShowBombGuide = needShowBeamGuide = needShowSwitchGuide = false;
  needTeachLightningGuide = needTeachBlackHoleGuide = false;
}

void Emitter::ShowFingerGuide() { needShowFingerGuide = false; }

void Emitter::ShowSwitchGuide() {
  if (engine::GameObject* hint = switchGuideObj.get()) hint->SetActive(false);
  needShowSwitchGuide = false;
}

bool Emitter::ShowSkillBubbleGuide() {
  GameData& hub = GameData::Instance();
  hub.currentUnlockType = -1;
  hub.needShowSkillBubble = false;
  return false;
}

void Emitter::ShowChargeSkillGuide() {}

void Emitter::CheckObstacleGuide() { needObstacleGuide = false; }

void Emitter::ShowObstacleGuide() {
  needObstacleGuideLine = false;
  needObstacleGuide = false;
}

void Emitter::CheckUserAngle(engine::Vec2 shotDir, engine::Vec2 guideDir) {
  const double dot = engine::Vec2::Dot(shotDir.Normalized(), guideDir.Normalized());
  const double degrees = std::acos(std::clamp(dot, -1.0, 1.0)) * kRadiansToDegrees;
  engine::Log::Info("dirGuide ", guideDir.x, ", ", guideDir.y, " angle ", degrees);
  if (degrees > kGuideAngleTolerance) needObstacleGuide = false;
}

void Emitter::StartCheckTime() {
  StopCheckTime();
  startTime = TimeHelper::GetTimeNow();
}

void Emitter::StopCheckTime() {}

void Emitter::ResetIntervalTime() {
  startTime = TimeHelper::GetTimeNow();
  intervalTime = 0;
}

void Emitter::PlayBigHappy(bool play) {
  if (play) PlayState(bigAnim.get(), "Big_happy");
  else if (playTired) PlayState(bigAnim.get(), "Big_tired");
}

bool Emitter::UpdateFingerGuide() {
  if (engine::GameObject* finger = guideFinger.get(); finger && !needShowFingerGuide) finger->SetActive(false);
  return false;
}

}  // namespace bubble
