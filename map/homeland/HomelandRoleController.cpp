/*
 * Steps an animator through a cycle of clips in which a clip's end event starts the next one; only
 * the first play waits on a delayed call. lastAnim is both the running flag and the memory of
 * which toy is out, so the closing or interrupting clip matches it. isRandom and isSleeping tell
 * WakeUp which phase a tap may cut short.
 */
#include "map/homeland/HomelandRoleController.h"

#include "engine/Animator.h"
#include "engine/Random.h"
#include "map/homeland/HomelandAnimationEvent.h"

namespace bubble {

void HomelandRoleController::Start() {
  HomelandAnimationEvent* events = randomEvent.get();
  // A repeated Start must not add the listeners again: each loop would then count twice and plays
  // would end early.
  if (!events || mSubscribed) return;
  mSubscribed = true;
  events->OnAwakeLoopEnd.AddListener([this] { OnRandomLoopEnd(); });
  events->OnAwakeDisappearEnd.AddListener([this] { PlayDozeAnim(); });
  events->OnDozeLoopEnd.AddListener([this] { OnDozeLoopEnd(); });
  events->OnDozeDisappearEnd.AddListener([this] { PlayRandomAnim(); });
}

void HomelandRoleController::Play(const std::string& state) {
  if (engine::Animator* a = animator.get()) a->Play(state);
}

void HomelandRoleController::OnShow() {
  // A non-empty lastAnim means the cycle runs, so a second call neither restarts it nor queues
  // another first play.
  if (!lastAnim.empty()) return;
  lastAnim = kHappy;
  if (engine::Animator* a = animator.get()) a->SetEnabled(true);
  Play(lastAnim);
  isRandom = false;
  isSleeping = false;
  const float delay = engine::Random::Shared().Range(kFirstPlayMinSeconds, kFirstPlayMaxSeconds);
  Invoke(kFirstPlayCall, delay, [this] { PlayRandomAnim(); });
}

void HomelandRoleController::OnHide() {
  lastAnim.clear();
  if (engine::Animator* a = animator.get()) {
    // A fresh controller puts the parameters and the state back to their defaults.
    a->SetController(a->controller());
    a->SetEnabled(false);
  }
  CancelInvoke();
}

void HomelandRoleController::PlayRandomAnim() {
  // A play means the character is awake, also after it woke by itself: a tap then interrupts
  // the play instead of waking it a second time.
  isSleeping = false;
  engine::Random& random = engine::Random::Shared();
  // The integer draw leaves out its upper bound: this gives 0 or 1, and the + 1 below makes the
  // maximum loop count reachable.
  if (random.Range(0, 2) == 0) {
    lastAnim = startFlower;
    randomCount = random.Range(kFlowerMinLoops, kFlowerMaxLoops + 1);
  } else {
    lastAnim = startBubble;
    randomCount = random.Range(kBubbleMinLoops, kBubbleMaxLoops + 1);
  }
  loopCount = 0;
  Play(lastAnim);
}

void HomelandRoleController::OnRandomLoopEnd() {
  // Set only once a loop has ended, so a tap during the first loop does nothing. With randomCount
  // 2, the first end leaves loopCount at 1 and the play goes on; the second puts the toy away.
  isRandom = true;
  ++loopCount;
  if (loopCount < randomCount) return;
  isRandom = false;
  lastAnim = lastAnim == startBubble ? endBubble : endFlower;
  Play(lastAnim);
}

void HomelandRoleController::PlayDozeAnim() {
  dozeCount = 0;
  lastAnim = startDoze;
  Play(lastAnim);
}

void HomelandRoleController::OnDozeLoopEnd() {
  isSleeping = true;
  ++dozeCount;
  if (dozeCount >= kDozeLoops) Play(endDoze);
}

void HomelandRoleController::WakeUp() {
  if (isSleeping) {
    // Cleared before the waking clip plays, so a second tap does not restart that clip.
    isSleeping = false;
    lastAnim = endDoze;
    Play(lastAnim);
  } else if (isRandom) {
    isRandom = false;
    lastAnim = lastAnim == startBubble ? interruptBubble : interruptFlower;
    Play(lastAnim);
  }
}

}  // namespace bubble
