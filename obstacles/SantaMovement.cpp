/*
 * Slides Santa sideways after a followed world x, `current`, from which his object stands
 * kSledOffset to the left. Move measures its step from `current`, and the tween's callbacks
 * rewrite `current` from the object's real position, so a new target in mid-walk continues from
 * where he is. The bounds start as 0 and 0, so SetSantaPosLimit has to run before Move can lead
 * him anywhere else.
 */
#include "obstacles/SantaMovement.h"

#include <algorithm>
#include <cmath>

#include "board/GameView.h"
#include "board/GameViewHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "obstacles/ChristmasView.h"

namespace bubble {
namespace {

constexpr float kSameX = 1e-4f;  // world units: positions closer than this are one

bool Approximately(float a, float b) { return std::abs(a - b) < kSameX; }

}  // namespace

void SantaMovement::SetSantaPosLimit(float min, float max) {
  minBorder = min;
  // std::clamp in Move needs an upper bound not below the lower one; limits of 3 and 1 become 3
  // and 3.
  maxBorder = std::max(min, max);
  engine::Log::Info("santa border: (", min, ", ", max, ")");
}

void SantaMovement::SetInitPos(float x) {
  current = x;
  engine::GameObject* self = gameObject();
  // Following x = 1 puts the object at -1.5.
  self->SetPosition({x - kSledOffset, self->position().y});
}

void SantaMovement::Move(float next) {
  const float target = std::clamp(next, minBorder, maxBorder);
  const GameView* view = gameView.get();
  const float rowDistance = GameViewHelper::GetRowDistance(view ? view->bubbleRadius() : 0.f);
  const float step = target - current;
  // Needed beside the next test, which would let a zero step through if rowDistance were 0.
  if (Approximately(target, current)) return;
  // The second half lets a step of one row distance pass even when rounding makes it slightly
  // shorter.
  if (std::abs(step) < rowDistance && !Approximately(std::abs(step), rowDistance)) return;
  Face(step > 0.f);
  engine::Handle<SantaMovement> self(this);
  // MoveBy is relative, so an earlier slide still running would add to the new one.
  engine::Tween::StopAll(gameObject());
  engine::Tween::MoveBy(gameObject(), {step, 0.f}, 0.0, engine::Space::Local)
      .SetSpeed(kMoveSpeed)
      .SetEase(engine::Ease::Linear)
      .OnUpdate([self] {
        if (SantaMovement* s = self.get()) s->FollowOwnPosition();
      })
      .OnComplete([self] {
        if (SantaMovement* s = self.get()) s->FollowOwnPosition();
      });
}

void SantaMovement::MoveToRun(ChristmasView* view) {
  // On the right half he faces left and runs off to the left, and the other way round.
  const bool mirrored = current <= 0.f;
  // A `current` of exactly 0 counts as the left half, so he faces right there.
  Face(mirrored);
  engine::Handle<ChristmasView> christmas(view);
  engine::Tween::StopAll(gameObject());
  // This tween has no update callback, so `current` keeps its value from before the run.
  engine::Tween::MoveTo(gameObject(), {0.f, 0.f}, 0.0, engine::Space::Local)
      .SetSpeed(kRunSpeed)
      .SetEase(engine::Ease::Linear)
      .OnComplete([christmas, mirrored] {
        if (ChristmasView* v = christmas.get())
          v->StartRun(mirrored ? ChristmasView::kRunSantaRight : ChristmasView::kRunSantaLeft);
      });
}

void SantaMovement::Face(bool mirrored) {
  dir = mirrored ? kFacingMirrored : kFacingNatural;
  if (engine::GameObject* turn = rotateObj.get()) turn->SetLocalScale({mirrored ? -1.f : 1.f, 1.f});
}

void SantaMovement::FollowOwnPosition() { current = gameObject()->position().x + kSledOffset; }

}  // namespace bubble
