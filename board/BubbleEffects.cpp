// The super powers' effect routines on the shot: explosions and sounds, the hits on the targets
// over time (ring by ring, line by line or in pairs), and the end of the shot reported to the
// board's round loop. Each routine is started once by its power's landing.

#include <string>

#include "board/Bubble.h"
#include "board/GameView.h"
#include "board/MoveAndRotate.h"
#include "board/PinwheelEffectMove.h"
#include "core/resources/AudioManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SortingGroup.h"
#include "engine/TemplateLoader.h"
#include "engine/World.h"
#include "obstacles/BubbleObstacle.h"

namespace bubble {
namespace {

constexpr double kBeamDelay = 0.2;           // seconds from the beam's blast to its hits
constexpr double kLightningDelay = 0.2;      // seconds from the lightning's blast to its hits
constexpr double kBlackHoleRingDelay = 0.1;  // seconds between the rings a black hole pulls in
constexpr float kBlackHoleCollapse = 0.95f;  // seconds from the last arrival to the stop
constexpr double kBlackHoleLinger = 0.5;     // seconds from the stop to the hole's removal
constexpr double kPinwheelStep = 0.1;        // seconds between the pinwheel's pairs
constexpr double kPierceStep = 0.1;          // seconds between the pierce's lines
constexpr double kPierceTail = 0.5;          // seconds after the last line
constexpr double kKiteShow = 1.0;            // seconds the kite shows before its first row
constexpr float kMinSwallowSpeed = 1.f;      // world units per second
constexpr float kMaxSwallowSpeed = 2.f;
constexpr int kMinSwallowTurn = 3;           // degrees per frame
constexpr int kMaxSwallowTurn = 9;
constexpr std::string_view kBlackHoleDestroy = "Effects/NewBubble/BlackHoleDestroy";

// A destroyed bubble stays reachable through its handle until the end of the frame, so a non-null
// pointer is not enough. The second test keeps a bubble popped earlier in the same pass from being
// hit again.
bool Alive(const Bubble* b) { return b && !b->gameObject()->IsDestroying(); }

void PlayObstacleSound(const std::string& name) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayObstacleSound(name);
}

}  // namespace

// The board hears of the stop first, so whatever BubbleStop runs still reads effectEnd as false.
// The flag is set even when the board is gone, so nothing waiting on it hangs.
void Bubble::EndEffect() {
  if (GameView* view = gameView_.get()) view->BubbleStop(this);
  effectEnd = true;
}

// Relies on the child order of the effect template: child 0 is the firing look, child 1 the idle
// one. A template with fewer children just skips that switch.
void Bubble::ShowFiringEffect() {
  engine::GameObject* e = effect_.get();
  if (!e) return;
  if (engine::GameObject* firing = e->GetChild(0)) firing->SetActive(true);
  if (engine::GameObject* idle = e->GetChild(1)) idle->SetActive(false);
}

// A boss is never passed to TakeHit: the board's boss flag is set, then each of its obstacles gets
// OnBossHit. For other targets the ripple comes before the hit, while the bubble still stands on
// the board, since TakeHit may remove it.
void Bubble::HitWithBossRule(Bubble* target, SuperPower power, const char* bossLog) {
  if (!Alive(target)) return;
  if (target->bubbleModel().HasObstacle(BubbleModel::SpecialEffectType::Boss)) {
    if (GameView* view = gameView_.get()) view->SetBossHitFlag(true);
    target->ForEachObstacle([this](BubbleObstacle& o) { o.OnBossHit(this); });
    engine::Log::Info(bossLog);
    return;
  }
  target->RippleNeighbors();
  target->TakeHit(this, power);
}

// Hits one ring per physics step, starting a step after the blast. With two rings the hits fall on
// steps 1 and 2 and the shot ends on step 3; without rings it ends on step 1.
engine::Routine Bubble::CreateEffect(std::optional<std::vector<BubbleList>> rings) {
  // Cleared before the blast, so anything SelfBlast starts already sees the effect as running. The
  // other routines that finish through EndEffect keep the same order.
  effectEnd = false;
  SelfBlast(SuperPower::None, false);
  if (GameView* view = gameView_.get()) view->PlayShakeAnim();
  if (engine::GameObject* render = renderObject_.get()) render->SetActive(false);
  co_await engine::WaitForFixedUpdate();
  if (rings) {
    for (const auto& ring : *rings) {
      for (const auto& h : ring) HitWithBossRule(h.get(), SuperPower::Bomb, "bomb boss");
      co_await engine::WaitForFixedUpdate();
    }
  }
  EndEffect();
}

// The list is taken by value because the routine outlives its caller's statement; a reference
// could dangle after the first wait. Targets that vanish during the 0.2 s are skipped by
// HitWithBossRule.
engine::Routine Bubble::CreateEffectDelay(BubbleList targets) {
  effectEnd = false;
  SelfBlast(SuperPower::None, false);
  if (engine::GameObject* render = renderObject_.get()) render->SetActive(false);
  co_await engine::WaitForSeconds(kBeamDelay);
  if (GameView* view = gameView_.get()) view->PlayShakeAnim();
  BeamHit(targets);
  EndEffect();
}

void Bubble::BeamHit(const BubbleList& bubbles) {
  for (const auto& h : bubbles) HitWithBossRule(h.get(), SuperPower::Beam, "beam boss");
}

engine::Routine Bubble::CreateBlackHoleEffect(std::optional<std::vector<BubbleList>> rings, int hitCount) {
  // The hole collapses after hitCount - 1 arrivals: a count of 7 waits for 6. Every target must
  // therefore count exactly once, whether swallowed, already gone or a boss, or the shot never
  // ends.
  totalRemoveCount = hitCount - 1;
  blackHoleRemoveCount = 0;
  blackHoleCollapsed_ = false;
  PlayObstacleSound("blackhole");
  // With nothing to swallow no arrival would ever come, so the collapse is started directly.
  if (hitCount <= 0 || !rings) {
    CollapseBlackHole();
    co_return;
  }
  co_await engine::WaitForFixedUpdate();
  engine::Random& random = engine::Random::Shared();
  for (const auto& ring : *rings) {
    for (const auto& h : ring) {
      Bubble* target = h.get();
      GameView* view = gameView_.get();
      if (!Alive(target) || !view) {
        // Gone since the landing (or no board): it can never arrive, so it counts now.
        BubbleArrive();
        continue;
      }
      if (target->bubbleModel().HasObstacle(BubbleModel::SpecialEffectType::Boss)) {
        view->SetBossHitFlag(true);
        target->ForEachObstacle([this](BubbleObstacle& o) { o.OnBossHit(this); });
        engine::Log::Info("BlackHole boss");
        // A boss stays on the board and is not pulled in, so it counts as arrived at once.
        BubbleArrive();
        continue;
      }
      target->ForEachObstacle([](BubbleObstacle& o) { o.OnSwallowed(); });  // a cage releases its animal
      auto* swallow = target->gameObject()->AddComponent<MoveAndRotate>();
      // Speed and turn are drawn separately for each bubble, so the bubbles of one ring do not
      // move in step.
      swallow->InitParam(this, random.Range(kMinSwallowSpeed, kMaxSwallowSpeed),
                         random.Range(kMinSwallowTurn, kMaxSwallowTurn + 1), scaleSpeed,
                         view->LocateBubble(target->gameObject()));
      if (auto* group = target->gameObject()->GetComponent<engine::SortingGroup>())
        group->SetSortingOrder(group->sortingOrder() + 1);
    }
    co_await engine::WaitForSeconds(kBlackHoleRingDelay);
  }
}

void Bubble::BubbleArrive() {
  // Arrivals after the collapse, or while the shot is being removed, are ignored.
  if (blackHoleCollapsed_ || gameObject()->IsDestroying()) return;
  ++blackHoleRemoveCount;
  // At least rather than equal, because the total can be 0: with a hitCount of 1 the first arrival
  // already makes 1 against 0.
  if (blackHoleRemoveCount >= totalRemoveCount) CollapseBlackHole();
}

void Bubble::CollapseBlackHole() {
  // Reached both from the routine and from BubbleArrive; the flag allows one explosion and one
  // delayed ending per shot.
  if (blackHoleCollapsed_) return;
  blackHoleCollapsed_ = true;
  if (engine::TemplateLoader::Exists(kBlackHoleDestroy)) Spawn(kBlackHoleDestroy, {});
  else engine::Log::Warning("Missing effect template ", kBlackHoleDestroy);
  if (engine::Animator* animator = blackHoleAnimator.get()) {
    animator->SetEnabled(true);
    const int grade = PowerGrade(SuperPower::BlackHole);
    // Grades run from 1 to 3 and the array from 0, so grade 2 plays index 1,
    // "BlackhaloTurnSmall1_5". A further grade would need another entry in blackHoleAnim.
    animator->Play(blackHoleAnim[static_cast<std::size_t>(grade - 1)]);
  }
  // The waiting needs a routine of its own, as this plain function can also be called from an
  // arrival.
  StartRoutine(DestroyEffectDelay(kBlackHoleCollapse));
}

// Ends the black hole in place of EndEffect. The effect is hidden and the stop reported 0.95 s
// after the collapse, and the object goes 0.5 s later, at about 1.45 s, even if the board has
// gone.
engine::Routine Bubble::DestroyEffectDelay(float delayTime) {
  co_await engine::WaitForSeconds(delayTime);
  if (engine::GameObject* e = effect_.get()) e->SetActive(false);
  if (GameView* view = gameView_.get()) {
    view->BubbleBlast(this);
    view->BubbleStop(this);
  }
  co_await engine::WaitForSeconds(kBlackHoleLinger);
  DestroySelf();
}

engine::Routine Bubble::CreateLightningEffect(std::optional<BubbleList> targets, BubbleList clouds) {
  effectEnd = false;
  SelfBlast(SuperPower::None, false);
  co_await engine::WaitForSeconds(kLightningDelay);
  if (GameView* view = gameView_.get()) view->PlayShakeAnim();
  // Absent targets also skip the clouds; the shot still ends after the same delay.
  if (targets) {
    for (const auto& h : clouds)
      if (Bubble* cloud = h.get(); Alive(cloud)) cloud->TakeHit(this, SuperPower::None);
    for (const auto& h : *targets) HitWithBossRule(h.get(), SuperPower::Lightning, "Lightning boss");
  }
  EndEffect();
}

void Bubble::SetPinwheelEffetCollider(bool state, bool setParent) {
  for (const auto& h : pinwheelEffectMoves) {
    PinwheelEffectMove* blade = h.get();
    if (!blade) continue;
    // The blade learns its shot before its collider is switched, so it is not enabled here while
    // still unbound.
    if (setParent) blade->SetParent(this);
    blade->SetColliderEnable(state);
  }
}

engine::Routine Bubble::CreatePinwheelEffect(std::optional<BubbleList> entries) {
  effectEnd = false;
  SelfBlast(SuperPower::None, false);
  PlayObstacleSound("Pinwheel");
  if (engine::GameObject* render = renderObject_.get()) render->SetActive(false);
  ShowFiringEffect();
  if (entries) {
    pinwheelEffectMoves.clear();
    if (engine::GameObject* e = effect_.get())
      for (auto* blade : e->GetComponentsInChildren<PinwheelEffectMove>(true)) pinwheelEffectMoves.emplace_back(blade);
    SetPinwheelEffetCollider(true, true);
  }
  co_await engine::WaitForSeconds(kPinwheelStep);
  // A shot stopped by the boss's trigger hits nothing and ends after two steps, 0.2 s in all.
  if (!entries) {
    co_await engine::WaitForSeconds(kPinwheelStep);
    EndEffect();
    co_return;
  }
  // Pairs from both ends inward: outward along the landing row, then the row above toward its
  // middle.
  const std::size_t n = entries->size();
  // No boss rule here: a boss takes the ripple and the hit like any other target.
  auto hit = [this](Bubble* b) {
    if (!Alive(b)) return;
    b->RippleNeighbors();
    b->TakeHit(this, SuperPower::Pinwheel);
  };
  // Fourteen entries give seven pairs, (0,13) to (6,7); five give (0,4), (1,3) and the middle 2
  // alone, which the j != i test keeps from being hit twice. An empty list never enters the loop,
  // so n - 1 cannot wrap around.
  for (std::size_t i = 0; i < (n + 1) / 2; ++i) {
    const std::size_t j = n - 1 - i;
    hit((*entries)[i].get());
    if (j != i) hit((*entries)[j].get());
    co_await engine::WaitForSeconds(kPinwheelStep);
  }
  co_await engine::WaitForSeconds(kPinwheelStep);
  EndEffect();
}

engine::Routine Bubble::CreatePierceEffect(std::optional<std::vector<BubbleList>> lines) {
  effectEnd = false;
  SelfBlast(SuperPower::None, false);
  ShowFiringEffect();
  PlayObstacleSound("spike");
  if (engine::GameObject* render = renderObject_.get()) render->SetActive(false);
  co_await engine::WaitForFixedUpdate();
  if (lines) {
    for (const auto& line : *lines) {
      for (const auto& h : line) HitWithBossRule(h.get(), SuperPower::Pierce, "pierce boss");
      co_await engine::WaitForSeconds(kPierceStep);
    }
  }
  // Waited even without lines. Five lines take 0.5 s, so with this tail the shot ends after about
  // one second.
  co_await engine::WaitForSeconds(kPierceTail);
  EndEffect();
}

engine::Routine Bubble::CreateKiteEffect(std::optional<std::vector<BubbleList>> rows) {
  effectEnd = false;
  SelfBlast(SuperPower::None, false);
  ShowFiringEffect();
  PlayObstacleSound("kite");
  if (engine::GameObject* render = renderObject_.get()) render->SetActive(false);
  co_await engine::NextFrame();
  // Raised a frame late because BubbleStopped puts the shot at the bubbles' order after the
  // landing handler returns, which would undo an earlier change.
  if (GameView* view = gameView_.get()) view->RefreshSortGroup(this, GameView::EFFECT_SORTING_ORDER);
  co_await engine::WaitForSeconds(kKiteShow);
  // The rows follow one physics step apart, much faster than the one-second show before them.
  if (rows) {
    for (const auto& row : *rows) {
      for (const auto& h : row) HitWithBossRule(h.get(), SuperPower::Kite, "kite boss");
      co_await engine::WaitForFixedUpdate();
    }
  }
  EndEffect();
}

}  // namespace bubble
