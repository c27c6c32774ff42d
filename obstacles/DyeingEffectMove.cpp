/*
 * Slides a blob from a world start point onto its parent, swaps the picture for the splash on
 * arrival, then runs two timers, one for the recolouring and one for the blob's end.
 */
#include "obstacles/DyeingEffectMove.h"

#include "board/Bubble.h"
#include "board/GameView.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "engine/World.h"

namespace bubble {

void DyeingEffectMove::InitParam(Bubble* target, engine::Vec2 startPosition, std::vector<BubbleModel::Color> newColors) {
  bubble = target;
  colors = std::move(newColors);
  gameObject()->SetPosition(startPosition);
  // The end point is the parent's local origin, so the blob still lands on a parent that moves
  // meanwhile.
  engine::Tween::MoveTo(gameObject(), {}, moveTime, engine::Space::Local)
      .SetEase(engine::Ease::OutQuad)
      .OnComplete([this] { MoveEnd(); });
}

void DyeingEffectMove::MoveEnd() {
  if (engine::GameObject* r = render.get()) r->SetActive(false);
  if (engine::GameObject* e = effect.get()) e->SetActive(true);
  Invoke("ChangeColor", delayTime, [this] {
    Bubble* b = bubble.get();
    GameView* view = b ? b->gameView() : nullptr;
    if (view) view->OnBubbleColorChange(b, colors);
  });
  // Counted from the arrival like the timer above: new colour at 0.3 s, end at 0.6 s.
  Invoke("Destroy", 2.0 * delayTime, [this] { world().Destroy(gameObject()); });
}

}  // namespace bubble
