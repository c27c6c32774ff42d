/*
 * Drives the piece through three flags: crawlPending_, dying_ and caught_. Move and Remove raise a
 * flag and call PlayWithFallback, which starts an animation and a backup timer; whichever comes
 * first, the relay's event or the timer, does the step and clears the flag, so the other finds
 * nothing to do. Collect overrides both: it drops the timers and the crawl, and because caught_ is
 * not lowered again, later calls of Move, Remove and Collect return at once.
 */
#include "obstacles/ScorpionRender.h"

#include <string>
#include <vector>

#include "board/Bubble.h"
#include "board/GameScoreManager.h"
#include "board/GameView.h"
#include "core/resources/AnimationEvent.h"
#include "core/resources/AudioManager.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/SortingGroup.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "obstacles/PieceMoves.h"

namespace bubble {
namespace {

// Names let one timer or tween be cancelled without touching the others; Crawl and Vanish each
// cancel just their own timer.
constexpr const char* kCrawlTween = "ScorpionCrawl";
constexpr const char* kCrawlTimer = "ScorpionCrawlStart";
constexpr const char* kVanishTimer = "ScorpionVanish";
constexpr const char* kAppearSound = "Obstacle/ladybug_appear";
constexpr const char* kDieSound = "Obstacle/ladybug_die";
constexpr const char* kCollectSound = "Obstacle/ladybug_collect";

void SetBubbleOrder(Bubble* bubble, int order) {
  if (!bubble) return;
  if (auto* group = bubble->gameObject()->GetComponent<engine::SortingGroup>()) group->SetSortingOrder(order);
}

}  // namespace

void ScorpionRender::Awake() {
  AnimationEvent* relay = animEvent.get();
  if (!relay) return;
  engine::Handle<ScorpionRender> self(this);
  firstListener_ = relay->OnEventTriggerHandler.Join([self] {
    if (ScorpionRender* s = self.get()) s->OnFirstEvent();
  });
  secondListener_ = relay->OnEventTriggerHandler1.Join([self] {
    if (ScorpionRender* s = self.get()) s->OnSecondEvent();
  });
}

void ScorpionRender::OnDestroy() {
  if (AnimationEvent* relay = animEvent.get()) {
    // An id of 0 means the event was not joined, as when Awake found no relay.
    if (firstListener_) relay->OnEventTriggerHandler.Leave(firstListener_);
    if (secondListener_) relay->OnEventTriggerHandler1.Leave(secondListener_);
  }
  firstListener_ = secondListener_ = 0;
}

void ScorpionRender::SetParent(Bubble* bubble) {
  // A null bubble only clears the link. The mark on the previous bubble is left to the caller, and
  // Move clears it before calling.
  parent_ = engine::Handle<Bubble>(bubble);
  if (!bubble) return;
  bubble->SetScorpionFlag(true);
  PieceMoves::MoveUnder(gameObject(), bubble->gameObject());
}

void ScorpionRender::Show(bool show) {
  gameObject()->SetActive(show);
  if (!show) return;
  if (engine::Animator* a = animator.get()) a->Play(kAppear);
  AudioManager::Play(kAppearSound);
}

void ScorpionRender::PlayWithFallback(const char* state, const char* timer, void (ScorpionRender::*fallback)(),
                                      bool (ScorpionRender::*still)() const) {
  engine::Animator* a = animator.get();
  const double length = PieceMoves::StateLength(a, state);
  // A null animator gives length 0, so the second test does not reach it. An inactive animator
  // would not play the state, so the step is done now instead of waiting for an event.
  if (length <= 0.0 || !a->isActiveAndEnabled()) {
    (this->*fallback)();
    return;
  }
  a->Play(state);
  engine::Handle<ScorpionRender> self(this);
  // A state of 0.5 s gets its fallback at 0.6 s. The flag is asked when the timer fires, because
  // the event may have done the step by then.
  Invoke(timer, length + kEventGraceSeconds, [self, fallback, still, state] {
    ScorpionRender* s = self.get();
    if (!s || !(s->*still)()) return;
    engine::Log::Warning("Ladybug: the event of \"", state, "\" did not come");
    (s->*fallback)();
  });
}

void ScorpionRender::Move() {
  Bubble* from = parent_.get();
  GameView* view = from ? from->gameView() : nullptr;
  if (!view || dying_ || caught_) return;
  const std::vector<Bubble*> targets = view->FindScorpionTarget(from);
  if (targets.empty()) return;
  // This relies on Range leaving out its upper bound: with 3 targets the index has to be 0, 1 or
  // 2.
  Bubble* target = targets[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(targets.size())))];
  // Cleared only once a target is found, so a ladybug that stays keeps its mark, and before
  // SetParent replaces the link to the old bubble.
  from->SetScorpionFlag(false);
  engine::Tween::Stop(gameObject(), kCrawlTween);  // an earlier crawl still on its way
  // One above the rest order, so the target is drawn over bubbles at rest while the ladybug
  // crosses onto it.
  SetBubbleOrder(target, kCrawlBubbleOrder);
  // The parent changes before the crawl starts. The piece keeps its place on screen, and the local
  // offset this leaves is what Crawl brings to zero.
  SetParent(target);
  // Raised before PlayWithFallback, which may call Crawl at once, and Crawl does nothing without
  // the flag.
  crawlPending_ = true;
  PieceMoves::Show(moveEffect, true);
  PlayWithFallback(kMove, kCrawlTimer, &ScorpionRender::Crawl, &ScorpionRender::crawlPending);
}

void ScorpionRender::OnFirstEvent() {
  if (crawlPending_) Crawl();
}

void ScorpionRender::Crawl() {
  if (!crawlPending_) return;
  crawlPending_ = false;
  CancelInvoke(kCrawlTimer);
  engine::Handle<ScorpionRender> self(this);
  engine::Tween::MoveTo(gameObject(), {0.f, 0.f}, kCrawlSeconds, engine::Space::Local)
      .SetEase(engine::Ease::InQuad)
      .SetName(kCrawlTween)
      .OnComplete([self] {
        ScorpionRender* s = self.get();
        if (!s) return;
        PieceMoves::Show(s->moveEffect, false);
        SetBubbleOrder(s->parent(), kRestBubbleOrder);
      });
}

void ScorpionRender::Remove() {
  if (dying_ || caught_) return;
  dying_ = true;
  // A crawl still waiting for its event is dropped: both the event and the timer check this flag.
  // A crawl already moving goes on.
  crawlPending_ = false;
  PieceMoves::Show(destroyEffect, true);
  AudioManager::Play(kDieSound);
  PlayWithFallback(kDie, kVanishTimer, &ScorpionRender::Vanish, &ScorpionRender::dying);
}

void ScorpionRender::OnSecondEvent() {
  if (dying_) Vanish();
}

void ScorpionRender::Vanish() {
  if (!dying_) return;
  dying_ = false;
  CancelInvoke(kVanishTimer);
  // The figure disappears at once, while the piece's object lasts kLingerSeconds longer.
  if (engine::Animator* a = animator.get()) a->gameObject()->SetActive(false);
  if (Bubble* bubble = parent_.get()) bubble->SetScorpionFlag(false);
  parent_ = {};
  world().Destroy(gameObject(), kLingerSeconds);
}

void ScorpionRender::Collect() {
  if (caught_) return;
  caught_ = true;
  // Being caught wins over dying: with dying_ lowered, a late second event cannot make the piece
  // vanish during its flight.
  dying_ = crawlPending_ = false;
  // Without a name this drops every timer of the component, so it has to come before "ScorpionFly"
  // is set below.
  CancelInvoke();
  engine::Tween::Stop(gameObject(), kCrawlTween);
  if (Bubble* bubble = parent_.get()) {
    bubble->SetScorpionFlag(false);
    // The catch may interrupt a crawl, which leaves the bubble at the crawl order.
    SetBubbleOrder(bubble, kRestBubbleOrder);
  }
  parent_ = {};
  AudioManager::Play(kCollectSound);
  GameScoreManager* bar = GameScoreManager::Instance();
  engine::GameObject* slot = bar ? bar->scorpion.get() : nullptr;
  if (!slot) {
    // Nowhere to fly: counted now; the piece goes with its bubble.
    if (bar) bar->AddScorpionCount(1);
    gameObject()->SetActive(false);
    return;
  }
  // Moving under the slot now also keeps the piece from going with its old bubble during the pause
  // and the flight.
  PieceMoves::MoveUnder(gameObject(), slot);
  auto* group = gameObject()->GetComponent<engine::SortingGroup>();
  if (!group) group = gameObject()->AddComponent<engine::SortingGroup>();
  group->SetSortingOrder(kFlightSortingOrder);
  // The piece may have been hidden by Show(false) before the catch.
  gameObject()->SetActive(true);
  PieceMoves::Show(collectEffect, true);
  PieceMoves::Show(moveEffect, true);
  engine::Handle<ScorpionRender> self(this);
  // Counted from the catch, the flight starts at 0.3 s, Arrive adds to the count at 0.8 s and the
  // piece goes at 1.8 s.
  Invoke("ScorpionFly", kCatchShowSeconds, [self] {
    ScorpionRender* s = self.get();
    if (!s) return;
    if (engine::Animator* a = s->animator.get()) a->gameObject()->SetActive(false);
    engine::Tween::MoveTo(s->gameObject(), {0.f, 0.f}, kFlightSeconds, engine::Space::Local)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([self] {
          if (ScorpionRender* t = self.get()) t->Arrive();
        });
  });
}

void ScorpionRender::Arrive() {
  PieceMoves::Show(moveEffect, false);
  PieceMoves::Show(getEffect, true);
  // The bar is asked for again, since it may have gone while the piece was flying.
  if (GameScoreManager* bar = GameScoreManager::Instance()) bar->AddScorpionCount(1);
  world().Destroy(gameObject(), kLingerSeconds);
}

}  // namespace bubble
