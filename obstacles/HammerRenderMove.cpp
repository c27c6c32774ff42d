/*
 * Runs one hammer's flight as a chain: Start launches the Fly routine, and the tween it sets up
 * calls Arrive on landing. AddHammer is called only from Arrive, so a flight that is cut short
 * adds nothing.
 */
#include "obstacles/HammerRenderMove.h"

#include "board/GameScoreManager.h"
#include "core/resources/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/SortingGroup.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "obstacles/PieceMoves.h"

namespace bubble {
namespace {

constexpr const char* kArriveSound = "Obstacle/hammer_get";

}  // namespace

void HammerRenderMove::Start() { StartRoutine(Fly()); }

engine::Routine HammerRenderMove::Fly() {
  PieceMoves::Show(moveEffect, true);
  PieceMoves::Show(getEffect, false);
  co_await engine::WaitForSeconds(kStartDelaySeconds);
  auto* group = gameObject()->GetComponent<engine::SortingGroup>();
  if (!group) group = gameObject()->AddComponent<engine::SortingGroup>();
  group->SetSortingOrder(kFlightSortingOrder);
  GameScoreManager* bar = GameScoreManager::Instance();
  engine::GameObject* slot = bar ? bar->hammer.get() : nullptr;
  if (!slot) {
    world().Destroy(gameObject());
    co_return;
  }
  // The hammer becomes the slot's child first, so the tween's local target of zero is the slot's
  // own origin.
  PieceMoves::MoveUnder(gameObject(), slot);
  // The tween's callback holds a handle instead of `this`, because the hammer may be destroyed
  // before the flight ends.
  engine::Handle<HammerRenderMove> self(this);
  engine::Tween::MoveTo(gameObject(), {0.f, 0.f}, kFlightSeconds, engine::Space::Local)
      .SetEase(engine::Ease::InQuad)
      .OnComplete([self] {
        if (HammerRenderMove* h = self.get()) h->Arrive();
      });
}

void HammerRenderMove::Arrive() {
  arrived_ = true;
  PieceMoves::Show(moveEffect, false);
  PieceMoves::Show(getEffect, true);
  if (GameScoreManager* bar = GameScoreManager::Instance()) bar->AddHammer();
  AudioManager::Play(kArriveSound);
  // The delay leaves the arrival effect on screen before the object goes.
  world().Destroy(gameObject(), kLingerSeconds);
}

}  // namespace bubble
