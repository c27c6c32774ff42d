#include "board/StraightShot.h"

#include "board/Bubble.h"
#include "board/GameView.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "launcher/Emitter.h"

namespace bubble {

void StraightShot::Fire(Bubble* shot, engine::Vec2 direction) {
  GameView* view = shot->gameView();
  if (!view) {
    engine::Log::Error("StraightShot: the shot has no board");
    return;
  }
  auto* flight = shot->gameObject()->AddComponent<StraightShot>();
  flight->path_ = ShotResolution::Predict(*view, shot->gameObject()->position(), direction);
  flight->StartRoutine(flight->Fly());
}

engine::Routine StraightShot::Fly() {
  engine::GameObject* self = gameObject();
  for (std::size_t next = 1; next < path_.points.size();) {
    co_await engine::NextFrame();
    float travel = kShotSpeed * static_cast<float>(world().time().deltaTime);
    engine::Vec2 at = self->position();
    // A fast frame may pass a bounce: the rest of the frame's travel goes on along the next leg.
    while (next < path_.points.size()) {
      const engine::Vec2 target = path_.points[next];
      const float left = engine::Vec2::Distance(at, target);
      if (left > travel) {
        at += (target - at) * (travel / left);
        break;
      }
      travel -= left;
      at = target;
      ++next;
    }
    self->SetPosition(at);
  }
  Arrive();
}

void StraightShot::Arrive() {
  Bubble* shot = gameObject()->GetComponent<Bubble>();
  GameView* view = shot ? shot->gameView() : nullptr;
  if (!view) return;
  if (Emitter* e = view->emitter(); e && e->shootingBubble.get() == shot) e->shootingBubble.reset();
  Vector2Int cell = path_.cell;
  // The grid is still as it was when the path was taken, unless something else changed it.
  if (!path_.landed || view->GetBubbleAtCell(cell.y, cell.x)) {
    if (!ShotResolution::FindLandingCell(*view, gameObject()->position(), cell)) {
      engine::Log::Warning("StraightShot: no free cell near the stop; the shot is lost");
      view->BubbleStop(shot);
      world().Destroy(gameObject());
      return;
    }
  }
  ShotResolution::Land(*view, shot, cell);
}

}  // namespace bubble
