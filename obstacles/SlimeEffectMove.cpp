/*
 * Flies a blob to its parent's origin, swaps its picture for the splash and starts two timers from
 * the arrival. InitParam has to run before Start, since the flight leaves from wherever the blob
 * then is.
 */
#include "obstacles/SlimeEffectMove.h"

#include "board/Bubble.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/World.h"

namespace bubble {

void SlimeEffectMove::InitParam(Bubble* target, engine::Vec2 startPosition) {
  bubble = target;
  gameObject()->SetPosition(startPosition);
}

void SlimeEffectMove::Start() {
  engine::Tween::MoveTo(gameObject(), {}, moveTime, engine::Space::Local)
      .SetEase(engine::Ease::OutQuad)
      .OnComplete([this] { MoveEnd(); });
}

void SlimeEffectMove::MoveEnd() {
  if (engine::GameObject* r = render.get()) r->SetActive(false);
  if (engine::GameObject* e = bombEffect.get()) e->SetActive(true);
  Invoke("AddSlime", kSlimeDelaySeconds, [this] {
    if (Bubble* b = bubble.get()) b->AddObstacle("SlimeObstacle");
  });
  // By default the slime comes at 0.15 s and the end at 0.6 s; a bombTime under 0.15 s would end
  // the blob first.
  Invoke("Destroy", bombTime, [this] { world().Destroy(gameObject()); });
}

}  // namespace bubble
