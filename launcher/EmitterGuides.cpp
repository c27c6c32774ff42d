// The launcher's first-time guides and idle animations: the stored guide flags and the level each
// one waits for, the moving finger of the first level, the swap hint, the skill introductions, the
// guide line toward the targets of a level listed in the obstacle-guide table, and the big
// character's puzzled, happy and tired looks.

#include <algorithm>
#include <cmath>

#include "board/Bubble.h"
#include "board/BubbleMovement.h"
#include "core/common/GameData.h"
#include "core/common/TimeHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/ObstacleGuideData.h"
#include "core/texts/LanguageHelper.h"
#include "core/texts/LanguageKey.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "launcher/Emitter.h"
#include "launcher/FingerMove.h"
#include "launcher/SkillIntroduction.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

constexpr double kRadiansToDegrees = 180.0 / 3.14159265358979323846;
// A shot further off the obstacle guide's direction than this ends the guide (degrees).
constexpr double kGuideAngleTolerance = 5.0;
// The level orders of the guides armed at a level's start, and of the finger.
constexpr int kFingerGuideOrder = 0;
constexpr int kBombGuideOrder = 1;
constexpr int kBeamGuideOrder = 2;
constexpr int kSwitchGuideOrder = 3;
// The finger rests this long between two cycles (seconds).
constexpr float kFingerRestSeconds = 2.f;
// The idle check's period, the first wait before a puzzled look and the growth of the wait
// after each one (seconds).
constexpr double kIdleCheckSeconds = 1.0;
constexpr std::int64_t kFirstDoubtSeconds = 5;
constexpr std::int64_t kDoubtGrowthSeconds = 10;
constexpr const char* kIdleCheckCall = "Emitter.CheckIntervalTime";

}  // namespace

void Emitter::CheckGuideState(bool& flag, std::string_view key, int level) {
  Prefs& prefs = Prefs::Instance();
  const std::string name(key);
  flag = prefs.GetBool(name, true) && level == PrefsHelper::Instance().GetCurrentLevelId();
  if (flag) prefs.SetBool(name, false);
}

void Emitter::StartGuide() {
  CheckGuideState(needShowBombGuide, PrefsKeyDef::NEEDBOMBGUIDE, kBombGuideOrder);
  CheckGuideState(needShowBeamGuide, PrefsKeyDef::NEEDBEAMGUIDE, kBeamGuideOrder);
  CheckGuideState(needShowSwitchGuide, PrefsKeyDef::NEEDSWITCHGUIDE, kSwitchGuideOrder);
  SkillIntroduction::Arm(PrefsHelper::Instance().GetCurrentLevelId(), needTeachLightningGuide, needTeachBlackHoleGuide);
  CheckObstacleGuide();
}

void Emitter::ShowFingerGuide() { CheckGuideState(needShowFingerGuide, PrefsKeyDef::NEEDFINGERGUIDE, kFingerGuideOrder); }

bool Emitter::UpdateFingerGuide() {
  engine::GameObject* finger = guideFinger.get();
  if (!needShowFingerGuide) {
    if (finger) finger->SetActive(false);
    return false;
  }
  FingerMove* move = finger ? finger->GetComponent<FingerMove>() : nullptr;
  if (!move) return false;
  if (move->pause) {
    timeCounter += static_cast<float>(world().time().deltaTime);
    HideAimLine();
    if (timeCounter >= kFingerRestSeconds) {
      timeCounter = 0.f;
      move->ResetParam();
    }
    return false;
  }
  const engine::Vec2 dir = GetTargetDir(finger);
  Bubble* head = firstBubble();
  const auto* movement = head ? head->gameObject()->GetComponent<BubbleMovement>() : nullptr;
  if (!movement || dir.Length() < kMinSegment) return false;
  UpdateLineNewRenderer(tipLine.get(), tipLinePoints, movement->PredictPath(dir.Normalized() * kShotSpeed), dir, true);
  return true;
}

void Emitter::ShowSwitchGuide() {
  engine::GameObject* hint = switchGuideObj.get();
  if (!needShowSwitchGuide) {
    if (hint) hint->SetActive(false);
    return;
  }
  TextLocalizer::Apply(switchGuideText.get(), LanguageKey::TEACH_SWITCH);
  if (hint) hint->SetActive(true);
  needShowSwitchGuide = false;
}

bool Emitter::ShowSkillBubbleGuide() {
  return SkillIntroduction::Choose(needTeachLightningGuide, needTeachBlackHoleGuide);
}

// ---------------------------------------------------------------------------------------------
// The obstacle guide line

void Emitter::CheckObstacleGuide() {
  const int order = PrefsHelper::Instance().GetCurrentLevelId();
  const int levelId = GameData::Instance().OrderToLevel(order + 1);
  engine::Log::Info("levelOrder ", order, " currentLevel ", levelId);
  needObstacleGuide = false;
  obstacleGuideObj.clear();
  step = 0;
  if (const ObstacleGuideData* row = ObstacleGuideData::Instance().dataMap.find(levelId)) {
    needObstacleGuide = true;
    engine::GameObject* container = obstacleGuideObjContainer.get();
    const int group = row->guideLineIndex - 1;
    // A table index the scene has no group for leaves the guide without targets: it ends at the
    // first ShowObstacleGuide.
    if (container && group >= 0 && group < container->childCount()) {
      for (engine::GameObject* target : GetChilds(container->GetChild(group))) obstacleGuideObj.emplace_back(target);
    } else {
      engine::Log::Warning("Emitter: level ", levelId, " names guide line ", row->guideLineIndex,
                           ", which the launcher does not hold");
    }
  }
  engine::Log::Info("needObstacleGuide ", needObstacleGuide);
}

void Emitter::ShowObstacleGuide() {
  if (needObstacleGuide && step < static_cast<int>(obstacleGuideObj.size())) {
    engine::GameObject* target = obstacleGuideObj[static_cast<std::size_t>(step)].get();
    ++step;
    if (target) {
      currentGuideObj = target;
      needObstacleGuideLine = true;
      dirGuide = GetTargetDir(target);
      return;
    }
  }
  needObstacleGuideLine = false;
  needObstacleGuide = false;
}

void Emitter::CheckUserAngle(engine::Vec2 shotDir, engine::Vec2 guideDir) {
  const double dot = engine::Vec2::Dot(shotDir.Normalized(), guideDir.Normalized());
  const double degrees = std::acos(std::clamp(dot, -1.0, 1.0)) * kRadiansToDegrees;
  engine::Log::Info("dirGuide ", guideDir.x, ", ", guideDir.y);
  engine::Log::Info("angle ", degrees);
  if (degrees > kGuideAngleTolerance) needObstacleGuide = false;
}

std::vector<engine::GameObject*> Emitter::GetChilds(engine::GameObject* parent) {
  std::vector<engine::GameObject*> children;
  if (!parent) return children;
  for (int i = 0; i < parent->childCount(); ++i) children.push_back(parent->GetChild(i));
  return children;
}

std::string Emitter::GetCurrentRoleText() const {
  switch (currentRole) {
    case EmitterRole::Hedgehog: return LanguageHelper::TryGetLanguageText(LanguageKey::SKILL_SPIKE).value_or("");
    case EmitterRole::Dog: return LanguageHelper::TryGetLanguageText(LanguageKey::SKILL_KITE).value_or("");
    default: return {};
  }
}

// ---------------------------------------------------------------------------------------------
// The idle timer and the big character's reactions

void Emitter::StartCheckTime() {
  StopCheckTime();
  startTime = TimeHelper::GetTimeNow();
  engine::Handle<Emitter> self(this);
  CheckIntervalTime();
  InvokeRepeating(kIdleCheckCall, kIdleCheckSeconds, kIdleCheckSeconds, [self] {
    if (Emitter* e = self.get()) e->CheckIntervalTime();
  });
}

void Emitter::StopCheckTime() { CancelInvoke(kIdleCheckCall); }

void Emitter::ResetIntervalTime() {
  startTime = TimeHelper::GetTimeNow();
  intervalTime = 0;
}

void Emitter::CheckIntervalTime() {
  const bool waiting = IsReady() && !startBow;
  if (!waiting && !needShowFingerGuide && !needObstacleGuideLine) return;
  const std::int64_t now = TimeHelper::GetTimeNow();
  const std::int64_t elapsed = now - startTime;
  if (elapsed < std::max(intervalTime, kFirstDoubtSeconds)) return;
  if (intervalTime != 0) {
    PlayBigDoubt(now);
    return;
  }
  // The first puzzled look comes at a random second from the fifth on.
  if (engine::Random::Shared().Range(0, 2) == 1) PlayBigDoubt(now, elapsed);
}

void Emitter::PlayBigDoubt(std::int64_t now, std::optional<std::int64_t> interval) {
  startTime = now;
  intervalTime = interval.value_or(intervalTime) + kDoubtGrowthSeconds;
  PlayPart(bigAnim.get(), "Big_doubt");
}

[[gnu::hot]] void Emitter::PlayBigHappy(bool play) {
  if (play) PlayPart(bigAnim.get(), bigHappy_);
  else if (playTired) PlayPart(bigAnim.get(), bigTired_);
}

void Emitter::CL(std::string_view content, std::string_view colour) {
  engine::Log::Info("<color=", colour, ">", content, "</color>");
}

}  // namespace bubble
