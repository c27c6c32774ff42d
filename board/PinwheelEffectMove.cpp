#include "board/PinwheelEffectMove.h"

#include "board/Bubble.h"
#include "board/GameView.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "obstacles/BubbleObstacle.h"

namespace bubble {

void PinwheelEffectMove::Awake() { Collider(); }

engine::Collider2D* PinwheelEffectMove::Collider() {
  // Blades sit under the effect's firing child, which starts inactive: they may be switched
  // before they ever woke.
  if (!effectCollider) effectCollider = gameObject()->GetComponent<engine::Collider2D>();
  return effectCollider.get();
}

void PinwheelEffectMove::SetColliderEnable(bool enabled) {
  if (engine::Collider2D* c = Collider()) c->SetEnabled(enabled);
}

void PinwheelEffectMove::OnTriggerEnter2D(engine::Collider2D* other) {
  if (!other || !other->CompareTag(kBossTag)) return;
  const engine::Collider2D* own = Collider();
  if (!own || !own->enabled()) return;  // another blade of this pinwheel got there first
  Bubble* pinwheel = bubble.get();
  if (pinwheel) pinwheel->SetPinwheelEffetCollider(false, false);
  else SetColliderEnable(false);
  engine::Log::Info("pinwheel boss");
  const Bubble* boss = other->gameObject()->GetComponentInParent<Bubble>();
  if (!boss) return;
  boss->ForEachObstacle([pinwheel](BubbleObstacle& o) { o.OnBossHit(pinwheel); });
  if (GameView* view = boss->gameView()) view->SetBossHitFlag(true);
}

}  // namespace bubble
