// The launcher's first-time guides and idle animations.
//
// The skill introductions are armed here (SkillIntroduction).
// interim: the other guides (finger, swap hint, bar tips, obstacle guide line) and the idle timer
// come with the launcher's guides; until then none of them is armed and the idle timer does not
// run.

#include <algorithm>
#include <cmath>

#include "core/common/GameData.h"
#include "core/common/TimeHelper.h"
#include "core/prefs/PrefsHelper.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "launcher/Emitter.h"
#include "launcher/SkillIntroduction.h"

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
  SkillIntroduction::Arm(PrefsHelper::Instance().GetCurrentLevelId(), needTeachLightningGuide, needTeachBlackHoleGuide);
}

void Emitter::ShowFingerGuide() { needShowFingerGuide = false; }

void Emitter::ShowSwitchGuide() {
  if (engine::GameObject* hint = switchGuideObj.get()) hint->SetActive(false);
  needShowSwitchGuide = false;
}

bool Emitter::ShowSkillBubbleGuide() {
  return SkillIntroduction::Choose(needTeachLightningGuide, needTeachBlackHoleGuide);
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
