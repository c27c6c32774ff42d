/*
 * Holds back the run of Santa, sled and reindeer until both sides have reported, then plays it and
 * tells the board when it is over. StartRun gathers the reports, PlayRun starts the animations and
 * a timer, and OnRunEnd is reached from Santa's relay or that timer. running_ spans the run and
 * keeps it from starting or ending twice.
 */
#include "obstacles/ChristmasView.h"

#include <algorithm>

#include "board/GameView.h"
#include "core/resources/AnimationEvent.h"
#include "engine/AnimatorController.h"
#include "engine/Animator.h"
#include "engine/AnimationClip.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "obstacles/SantaMovement.h"

namespace bubble {
namespace {

// The clip length of a state the animator knows, in seconds; 0 when it has none.
double StateLength(const engine::Animator* animator, const std::string& state) {
  if (!animator || !animator->controller()) return 0.0;
  const engine::AnimatorState* s = animator->controller()->FindState(state);
  if (!s || s->speed <= 0.f) return 0.0;
  // A 3 s clip at speed 1.5 plays in 2 s; the check above keeps a zero speed out of this division.
  return s->clip->length / s->speed;
}

void Show(engine::Animator* animator, bool shown) {
  if (animator) animator->gameObject()->SetActive(shown);
}

}  // namespace

void ChristmasView::Start() {
  engine::GameObject* santaObject = santa ? santa->gameObject() : nullptr;
  if (!santaObject) return;
  if (auto* relay = santaObject->GetComponent<AnimationEvent>()) {
    engine::Handle<ChristmasView> self(this);
    relay->OnEventTriggerHandler.Join([self] {
      if (ChristmasView* v = self.get()) v->OnRunEnd();
    });
  }
}

SantaMovement* ChristmasView::santaMovement() const {
  engine::GameObject* child = gameObject()->Find(kSantaObject);
  return child ? child->GetComponent<SantaMovement>() : nullptr;
}

void ChristmasView::StartRun(int type) {
  switch (type) {
    case kRunSantaRight:
      santaFinish = true;
      santaAnim = kSantaRunRight;
      break;
    case kRunSantaLeft:
      santaFinish = true;
      santaAnim = kSantaRunLeft;
      break;
    case kRunReindeerIn:
      reindeerFinish = true;
      Show(reindeer.get(), true);
      break;
    default:
      engine::Log::Warning("ChristmasView: unknown run report ", type);
      return;
  }
  // The reports may come in either order, and a repeated one during the run does not restart it.
  if (reindeerFinish && santaFinish && !running_) PlayRun();
}

void ChristmasView::PlayRun() {
  running_ = true;
  // No report shows the sled, so it is switched on here, before its animation is asked to play.
  Show(sled.get(), true);
  if (engine::Animator* a = santa.get()) a->Play(santaAnim);
  if (engine::Animator* a = sled.get()) a->Play(kSledRun);
  if (engine::Animator* a = reindeer.get()) a->Play(kReindeerRun);
  // The run ends with Santa's relay event; a clip that never calls it must not hold the level's
  // finale for ever, so its length ends the run too.
  const double length = StateLength(santa.get(), santaAnim);
  if (length <= 0.0) {
    engine::Log::Warning("ChristmasView: Santa has no run clip \"", santaAnim, "\"; the run ends at once");
    OnRunEnd();
    return;
  }
  engine::Handle<ChristmasView> self(this);
  Invoke(kRunEndTimer, length, [self] {
    if (ChristmasView* v = self.get()) v->OnRunEnd();
  });
}

void ChristmasView::OnRunEnd() {
  // Drops relay events outside a run, and the later of the two ways to end one.
  if (!running_) return;
  running_ = false;
  CancelInvoke(kRunEndTimer);
  // Both flags are cleared so that another run needs two new reports.
  reindeerFinish = false;
  santaFinish = false;
  santaAnim.clear();
  if (GameView* view = gameView.get()) view->SetChristmasViewFlag(false);
}

}  // namespace bubble
