#include "board/MoveAndRotate.h"

#include <cmath>
#include <numbers>

#include "board/Bubble.h"
#include "board/GameView.h"
#include "board/LevelFlowHooks.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace bubble {

void MoveAndRotate::InitParam(Bubble* blackHole, float speed, int turnDegrees, engine::Vec2 scaleSpeed,
                              Vector2Int cell) {
  target = blackHole;
  moveSpeed = speed;
  degree = turnDegrees;
  scale = scaleSpeed;
  colRow = cell;
}

void MoveAndRotate::Update() {
  Bubble* hole = target.get();
  if (arrived_ || !hole) return;
  engine::GameObject* self = gameObject();
  const float dt = static_cast<float>(world().time().deltaTime);
  const engine::Vec2 centre = hole->gameObject()->position();

  engine::Vec2 position = self->position();
  position += (centre - position).Normalized() * (dt * moveSpeed);
  // The turn is a fixed angle per frame, clockwise about the hole.
  const float radians = -static_cast<float>(degree) * std::numbers::pi_v<float> / 180.f;
  const float cs = std::cos(radians);
  const float sn = std::sin(radians);
  const engine::Vec2 arm = position - centre;
  position = centre + engine::Vec2{arm.x * cs - arm.y * sn, arm.x * sn + arm.y * cs};
  self->SetPosition(position);
  self->SetRotation(self->rotation() - static_cast<float>(degree));
  self->SetLocalScale(self->localScale() - scale * dt);

  if (engine::Vec2::Distance(position, centre) <= kArriveDistance || self->localScale().x <= 0.f) BubbleArrive();
}

void MoveAndRotate::BubbleArrive() {
  arrived_ = true;
  Bubble* hole = target.get();
  GameView* view = hole ? hole->gameView() : nullptr;
  Bubble* b = gameObject()->GetComponent<Bubble>();
  if (b) {
    if (view) view->BubbleRenderStart(b);
    if (b->scorpionFlag()) LevelFlowHooks::Shared().collectItem(b);
  }
  // Only this bubble's own cell is emptied: a cell that meanwhile holds another bubble keeps it.
  if (view) {
    const Bubble* held = view->GetBubbleAtCell(colRow.y, colRow.x);
    if (!held || held == b) view->SetBubbleAtCell(colRow.y, colRow.x, nullptr, false, true);
  }
  if (hole) hole->BubbleArrive();
  world().Destroy(gameObject());
}

void MoveAndRotate::OnDestroy() {
  // A swallowed bubble taken away by anything else still counts, so the hole can close.
  if (arrived_) return;
  arrived_ = true;
  if (Bubble* hole = target.get()) hole->BubbleArrive();
}

}  // namespace bubble
