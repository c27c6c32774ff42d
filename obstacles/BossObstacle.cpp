/*
 * Moves the boss by tweens and ends it by events. The game-start event begins the patrol, and each
 * leg starts the next when it completes. A boss hit stops the tweens and plays a hit or the death;
 * the walk to the next stage replaces the patrol and reports its arrival through `moveEnd`. The
 * death clip's event reaches OnBossDestroy through the AnimationEvent relay.
 */
#include "obstacles/BossObstacle.h"

#include "board/Bubble.h"
#include "board/GameView.h"
#include "core/common/EventDef.h"
#include "core/common/EventDispatcher.h"
#include "core/resources/AnimationEvent.h"
#include "engine/Animator.h"
#include "engine/CircleCollider2D.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/World.h"

namespace bubble {

BossObstacle* BossObstacle::Instance() { return sInstance.get(); }

bool BossObstacle::MoveEnd() {
  const BossObstacle* boss = Instance();
  return boss && boss->moveEnd;
}

void BossObstacle::DestroyInstance() {
  BossObstacle* boss = Instance();
  // Cleared first, so Instance() reads null at once, whenever the object itself goes. The local
  // pointer still serves for the destruction below, where the bubble takes the boss along as its
  // child.
  sInstance.reset();
  if (!boss) return;
  if (Bubble* b = boss->bubble.get()) boss->world().Destroy(b->gameObject());
  else boss->world().Destroy(boss->gameObject());
}

void BossObstacle::Read(BossObstacle& o, const nlohmann::json& f, const engine::TemplateContext& ctx) {
  // The animator and the event relay are looked up on the same template object.
  if (engine::GameObject* anim = TemplateObject(f, "bossAnimator", ctx)) {
    o.bossAnimator = anim->GetComponent<engine::Animator>();
    o.animEvent = anim->GetComponent<AnimationEvent>();
  }
}

void BossObstacle::Awake() { sInstance = this; }

void BossObstacle::Start() {
  EventDispatcher::AddEventListener(EventDef::EVENT_GAME_START, this, &BossObstacle::OnGameStart);
  subscribed_ = true;
  if (AnimationEvent* relay = animEvent.get()) {
    engine::Handle<BossObstacle> self(this);
    // The id is kept so that OnDestroy can leave the relay; 0 means never joined.
    relayId_ = relay->OnEventTriggerHandler.Join([self] {
      if (BossObstacle* boss = self.get()) boss->OnBossDestroy();
    });
  }
}

void BossObstacle::OnDestroy() {
  if (subscribed_) EventDispatcher::RemoveEventListener(EventDef::EVENT_GAME_START, this, &BossObstacle::OnGameStart);
  subscribed_ = false;
  if (AnimationEvent* relay = animEvent.get(); relay && relayId_ != 0) relay->OnEventTriggerHandler.Leave(relayId_);
  relayId_ = 0;
  // Compared first, so an old boss that goes after a new one has woken does not wipe the new one's
  // handle.
  if (sInstance.get() == this) sInstance.reset();
}

bool BossObstacle::Shielding(Bubble* /*source*/) { return true; }

bool BossObstacle::EarlyTakeHit(Bubble* /*source*/) { return false; }

void BossObstacle::OnBossHit(Bubble* /*source*/) { OnBossHit(); }

void BossObstacle::ClearHitMark() { NeedHit = false; }

void BossObstacle::OnGameStart() {
  SetBubbleCollider(false);
  // Set afresh, since an earlier patrol may have been stopped on its way back with -1.
  offset = 1;
  StartMove(2);
}

void BossObstacle::SetBubbleCollider(bool enabled) {
  if (Bubble* b = bubble.get())
    if (engine::CircleCollider2D* c = b->collider()) c->SetEnabled(enabled);
}

void BossObstacle::StartMove(int index) {
  Bubble* b = bubble.get();
  GameView* view = gameView();
  if (!b || !view) return;
  const auto& points = view->boss.bossMovePoints;
  // With points 1 to 3, arriving at 3 asks for 4: the index goes back to 3 and the direction
  // becomes -1, so the following leg heads for 2. At the low end, 0 becomes 1 and the direction
  // +1.
  if (points.find(index) == points.end()) {
    // Past either end: turn round and go back to the point just reached.
    index -= offset;
    offset = -offset;
  }
  // Looked up again because the index may have changed. With no points at all, the first request
  // for 2 turns into 1, which is missing too, and the patrol ends here.
  const auto it = points.find(index);
  if (it == points.end()) {
    // A stage is refused before it starts without its start mark; nothing is left to walk to.
    engine::Log::Error("BossObstacle: no move point ", index, "; the patrol stops");
    return;
  }
  targetPoint = index;
  engine::Handle<BossObstacle> self(this);
  const int next = index;
  engine::Tween::MoveTo(b->gameObject(), it->second.pos, 0, engine::Space::Local)
      .SetSpeed(kMoveSpeed)
      .SetEase(engine::Ease::Linear)
      .SetName(kPatrolTween)
      .OnComplete([self, next] {
        if (BossObstacle* boss = self.get()) boss->StartMove(next + boss->offset);
      });
}

void BossObstacle::OnBossHit() {
  // Without this, the running leg would carry the boss on and start further legs under the hit
  // animation.
  if (Bubble* b = bubble.get()) engine::Tween::StopAll(b->gameObject());
  const GameView* view = gameView();
  if (view && view->IsFinalBossStage()) {
    OnBossLevelWin();
  } else if (engine::Animator* anim = bossAnimator.get()) {
    anim->Play(kHitState);
  }
}

void BossObstacle::OnBossLevelWin() {
  if (engine::Animator* anim = bossAnimator.get()) {
    anim->Play(kDeadState);
  } else {
    // Without its animator no event would ever end the boss: it goes at once.
    OnBossDestroy();
  }
}

void BossObstacle::StartMoveToNextLevel(engine::Vec2 bossStartPos) {
  // Reset before the walk, so the arrival at an earlier stage is not read as this one's; without a
  // bubble it stays false.
  moveEnd = false;
  Bubble* b = bubble.get();
  if (!b) return;
  // A patrol leg still running would pull the bubble away from the walk's goal.
  engine::Tween::StopAll(b->gameObject());
  engine::Handle<BossObstacle> self(this);
  engine::Tween::MoveTo(b->gameObject(), bossStartPos, 0, engine::Space::Local)
      .SetSpeed(kMoveSpeed)
      .SetEase(engine::Ease::Linear)
      .SetName(kWalkTween)
      .OnComplete([self] {
        if (BossObstacle* boss = self.get()) boss->MoveNextEnd();
      });
}

void BossObstacle::MoveNextEnd() { moveEnd = true; }

void BossObstacle::OnBossDestroy() {
  // Instance() reads null from here on, and OnDestroy then finds nothing of its own to reset.
  if (sInstance.get() == this) sInstance.reset();
  if (Bubble* b = bubble.get()) world().Destroy(b->gameObject());
}

}  // namespace bubble
