/*
 * Flies a released animal from its obstacle to a slot on the board, then runs its idle and win
 * animations. InitParam takes a hold on the round and counts the animal, and Launch starts the
 * flight a frame later. The hold is given back once, by the fly clip's event, the landing or the
 * destruction of the object, whichever comes first. MoveEnd swaps the flying skeleton for the idle
 * one, whose completed loops then choose the next idle clip.
 */
#include "obstacles/AnimalController.h"

#include "board/GameView.h"
#include "core/resources/SpineController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/TemplateLoader.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "obstacles/BubbleObstacle.h"

namespace bubble {
namespace {

void Show(engine::SkeletonAnimation* skin, bool shown) {
  if (skin) skin->gameObject()->SetActive(shown);
}

}  // namespace

AnimalController* AnimalController::CreateAnimal(GameView* board, BubbleObstacle* obstacle) {
  if (!board || !obstacle) return nullptr;
  engine::GameObject* slot = board->GetAnimalRandomParent();
  if (!slot || !engine::TemplateLoader::Exists(kTemplate)) {
    // Counted all the same, so the rescue can complete; nothing flies that could hold the round.
    if (slot) engine::Log::Error("No released-animal template \"", kTemplate, "\"");
    board->AddAnimalCount(1);
    obstacle->gameObject()->SetActive(false);
    return nullptr;
  }
  engine::GameObject* animal = engine::TemplateLoader::Instantiate(board->world(), kTemplate, slot);
  // The animal is a child of the slot but starts at the obstacle's place, so moving to local zero
  // later brings it onto the slot.
  animal->SetPosition(obstacle->gameObject()->position());
  auto* controller = animal->GetComponent<AnimalController>();
  if (!controller) controller = animal->AddComponent<AnimalController>();
  controller->InitParam(board, obstacle);
  return controller;
}

void AnimalController::InitParam(GameView* board, BubbleObstacle* obstacle) {
  mGameView = board;
  // The hold is taken before the count rises, so a count that completes the rescue already finds
  // this flight under way.
  board->AnimalsMoveStart();
  holdsRound_ = true;
  board->AddAnimalCount(1);
  if (obstacle) obstacle->gameObject()->SetActive(false);
  auto* reveal = gameObject()->GetComponent<SpineController>();
  if (!reveal) reveal = gameObject()->AddComponent<SpineController>();
  if (engine::SkeletonAnimation* fly = skeletonAnimationFly.get()) reveal->DealMeshRenderer(fly, fly, flyNames.Animation(0));
  if (engine::SkeletonAnimation* idle = skeletonAnimationIdle.get())
    reveal->DealMeshRenderer(idle, idle, underNames.Animation(0));
  // The idle skeleton stays hidden until the landing.
  Show(skeletonAnimationIdle.get(), false);
  StartRoutine(Launch());
}

engine::Routine AnimalController::Launch() {
  co_await engine::NextFrame();
  GameView* board = mGameView.get();
  // Read a frame after the release, when the other animals released in that same frame have been
  // counted too.
  saveAll = board && board->SaveAllAnimals();
  // The callbacks hold a handle and not this, since the animal may be destroyed before the tween
  // or a clip ends.
  engine::Handle<AnimalController> self(this);
  if (engine::SkeletonAnimation* fly = skeletonAnimationFly.get()) {
    // Added before the clip starts, so that none of its events can be missed.
    eventListener_ = fly->AddEventListener([self](engine::TrackEntry& e, const engine::SkeletonEvent& ev) {
      if (AnimalController* a = self.get()) a->HandleEvent(e, ev);
    });
    fly->SetAnimation(0, flyNames.Animation(0), false);
    Show(fly, true);
  }
  if (engine::SkeletonAnimation* idle = skeletonAnimationIdle.get())
    idleListener_ = idle->AddCompleteListener([self](engine::TrackEntry& e) {
      if (AnimalController* a = self.get()) a->OnIdleComplete(e);
    });
  engine::Tween::MoveTo(gameObject(), {0.f, 0.f}, animalDropTime, engine::Space::Local)
      .SetEase(engine::Ease::OutQuad)
      .OnComplete([self] {
        if (AnimalController* a = self.get()) a->MoveEnd();
      });
}

void AnimalController::HandleEvent(engine::TrackEntry& /*entry*/, const engine::SkeletonEvent& event) {
  // The clip's event frees the round while the animal is still in the air, except when saveAll is
  // set; then the hold lasts until MoveEnd.
  if (event.name == flyNames.Event(0) && !saveAll) FreeRound();
}

void AnimalController::MoveEnd() {
  Show(skeletonAnimationIdle.get(), true);
  Show(skeletonAnimationFly.get(), false);
  // The last rescue holds the round until now; so does a flight that never reported its event.
  FreeRound();
  // A random start time within the first second keeps animals that land together from idling in
  // step.
  if (engine::SkeletonAnimation* idle = skeletonAnimationIdle.get())
    if (auto entry = idle->SetAnimation(0, underNames.Animation(0), true))
      entry->SetTrackTime(engine::Random::Shared().Range(0.f, 1.f));
}

void AnimalController::OnIdleComplete(engine::TrackEntry& entry) {
  engine::SkeletonAnimation* idle = skeletonAnimationIdle.get();
  if (!idle) return;
  // The extra idle plays once and then hands back to the looping base idle.
  if (entry.animationName() == underNames.Animation(1)) {
    idle->SetAnimation(0, underNames.Animation(0), true);
    return;
  }
  if (entry.animationName() != underNames.Animation(0)) return;
  ++count;
  // Below kFirstMaybeExtra loops no draw is made; from there each finished loop has an even chance
  // of the extra idle, and at kSureExtra it is certain.
  const bool extra = count >= kSureExtra || (count >= kFirstMaybeExtra && engine::Random::Shared().Range(0, 2) == 1);
  if (!extra) return;
  count = 0;
  idle->SetAnimation(0, underNames.Animation(1), false);
}

void AnimalController::Win() { StartRoutine(OnWin()); }

engine::Routine AnimalController::OnWin() {
  // The idle listener goes before the wait, so a loop that ends during the delay cannot start an
  // extra idle.
  if (engine::SkeletonAnimation* idle = skeletonAnimationIdle.get(); idle && idleListener_) {
    idle->RemoveListener(idleListener_);
    idleListener_ = 0;
  }
  // A separate random delay for each animal keeps them from cheering in unison.
  co_await engine::WaitForSeconds(engine::Random::Shared().Range(0.f, kWinDelayMax));
  // The skeleton is fetched again because it may have gone during the wait, and shown because an
  // animal still in flight has it hidden.
  if (engine::SkeletonAnimation* idle = skeletonAnimationIdle.get()) {
    Show(idle, true);
    idle->SetAnimation(0, underNames.Animation(2), true);
  }
}

void AnimalController::FreeRound() {
  if (!holdsRound_) return;
  // Cleared before the board is told, so a call that comes back here during AnimalsMoveEnd cannot
  // release the hold twice.
  holdsRound_ = false;
  if (GameView* board = mGameView.get()) board->AnimalsMoveEnd();
}

void AnimalController::Unsubscribe() {
  // A listener id of 0 means none is registered; zeroing both ids below makes a second call
  // harmless.
  if (engine::SkeletonAnimation* fly = skeletonAnimationFly.get(); fly && eventListener_) fly->RemoveListener(eventListener_);
  if (engine::SkeletonAnimation* idle = skeletonAnimationIdle.get(); idle && idleListener_) idle->RemoveListener(idleListener_);
  eventListener_ = idleListener_ = 0;
}

void AnimalController::OnDestroy() {
  Unsubscribe();
  FreeRound();  // gone before it landed: it must not hold the round
}

}  // namespace bubble
