/*
 * Carries a piece from waiting in its bubble to its own removal. Awake subscribes to the level
 * start and to the animation relay; Release later detaches the piece, plays its state and arms a
 * timer. Relay and timer both lead to OnAnimEnd, where released_ and ended_ let only the first
 * arrival after the release run the callback. That callback therefore has to be stored before
 * Release is called.
 */
#include "obstacles/BubbleRender.h"

#include <string>

#include "board/Bubble.h"
#include "core/common/EventDef.h"
#include "core/common/EventDispatcher.h"
#include "core/resources/AnimationEvent.h"
#include "engine/AnimationClip.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SortingGroup.h"
#include "engine/World.h"
#include "obstacles/PieceMoves.h"

namespace bubble {
namespace {

constexpr const char* kEndTimer = "BubbleRenderEnd";

}  // namespace

void BubbleRender::Awake() {
  engine::Handle<BubbleRender> self(this);
  EventDispatcher::AddEventListener(
      EventDef::EVENT_GAME_START,
      [self] {
        if (BubbleRender* piece = self.get()) piece->OnGameStart();
      },
      this);
  if (AnimationEvent* relay = animEvent.get()) {
    relayListener_ = relay->OnEventTriggerHandler.Join([self] {
      if (BubbleRender* piece = self.get()) piece->OnAnimEnd();
    });
  }
}

void BubbleRender::OnDestroy() {
  if (AnimationEvent* relay = animEvent.get(); relay && relayListener_) relay->OnEventTriggerHandler.Leave(relayListener_);
  relayListener_ = 0;
}

void BubbleRender::OnBubbleRenderDestroy(EndCallback callback) { onAnimEnd = std::move(callback); }

void BubbleRender::Release(std::string_view state) {
  // Set before anything else, because OnAnimEnd ignores calls until it is true, including the
  // direct call made below for a missing state.
  released_ = true;
  engine::GameObject* self = gameObject();
  // The bubble's grandparent is the board: the piece stays there as its bubble falls or goes.
  engine::GameObject* bubbleObject = self->parent();
  engine::GameObject* container = bubbleObject ? bubbleObject->parent() : nullptr;
  // With fewer than three ancestors the piece keeps its parent, and the release still goes on.
  if (engine::GameObject* board = container ? container->parent() : nullptr) PieceMoves::MoveUnder(self, board);
  auto* group = self->GetComponent<engine::SortingGroup>();
  if (!group) group = self->AddComponent<engine::SortingGroup>();
  group->SetSortingOrder(kReleasedSortingOrder);

  engine::Animator* a = animator.get();
  const double length = PieceMoves::StateLength(a, state);
  if (length <= 0.0) {
    engine::Log::Warning(self->name(), ": no release state \"", std::string(state), "\"; the piece ends at once");
    OnAnimEnd();
    return;
  }
  a->Play(state);
  // The state's end event ends the piece; a clip without it must not hold the round for ever.
  engine::Handle<BubbleRender> handle(this);
  // A 1.0 s state sets the timer to 1.1 s, which leaves an event at the very end of the clip time
  // to come first and cancel it.
  Invoke(kEndTimer, length + kEndEventGraceSeconds, [handle] {
    if (BubbleRender* piece = handle.get(); piece && !piece->ended()) {
      engine::Log::Warning(piece->gameObject()->name(), ": the release state's end event did not come");
      piece->OnAnimEnd();
    }
  });
}

void BubbleRender::OnAnimEnd() {
  if (!released_ || ended_) return;
  // Set before the callback, so a callback that leads back here returns at the check above.
  ended_ = true;
  CancelInvoke(kEndTimer);
  if (onAnimEnd) onAnimEnd(bubble.get(), *this);
  world().Destroy(gameObject(), kDestroyDelaySeconds);
}

}  // namespace bubble
