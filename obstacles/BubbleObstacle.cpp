#include "obstacles/BubbleObstacle.h"

#include <set>

#include "board/Bubble.h"
#include "board/GameView.h"
#include "engine/GameObject.h"
#include "engine/World.h"

// interim: the base behaviour only; the kind classes override these slots with the obstacle
// subsystem.

namespace bubble {
namespace {
constexpr const char* kSelfDestroyCall = "SelfDestroy";
constexpr const char* kDestroyBubbleObjCall = "DestroyBubbleObj";

std::set<std::string, std::less<>>& Classes() {
  static std::set<std::string, std::less<>> classes;
  return classes;
}
}  // namespace

void BubbleObstacle::AddClass(const std::string& className) { Classes().insert(className); }

bool BubbleObstacle::IsClassRegistered(std::string_view className) {
  return Classes().find(className) != Classes().end();
}

void ReadObstacleFields(BubbleObstacle& obstacle, const nlohmann::json& fields) {
  obstacle.priority = fields.value("priority", obstacle.priority);
  const int mode = fields.value("renderMode", static_cast<int>(obstacle.renderMode));
  obstacle.renderMode = mode == 0 ? BubbleObstacle::RenderMode::Replace : BubbleObstacle::RenderMode::Overdraw;
}

bool BubbleObstacle::Shielding(Bubble* source) { return !source || source->superPower() == SuperPower::None; }

bool BubbleObstacle::EarlyTakeHit(Bubble* /*source*/) { return false; }

bool BubbleObstacle::LateTakeHit(Bubble* /*source*/) { return false; }

void BubbleObstacle::SelfDestroy() { world().Destroy(gameObject()); }

void BubbleObstacle::InitParam(int /*param*/) {}

void BubbleObstacle::InitFromBubble(Bubble& /*owner*/) {}
void BubbleObstacle::OnBossHit(Bubble* /*source*/) {}
void BubbleObstacle::ClearHitMark() {}
void BubbleObstacle::CheckedTarget(Bubble* /*shot*/) {}
void BubbleObstacle::OnMoveEnd() {}
bool BubbleObstacle::BlocksColorMatch() const { return false; }
void BubbleObstacle::OnSwallowed() {}

void BubbleObstacle::SelfDestroyDelay(float seconds) {
  engine::Handle<BubbleObstacle> self(this);
  Invoke(kSelfDestroyCall, seconds, [self] {
    if (BubbleObstacle* o = self.get()) o->SelfDestroy();
  });
}

void BubbleObstacle::DestroyBubble() {
  Bubble* b = bubble.get();
  if (!b || b->gameObject()->IsDestroying()) return;
  if (GameView* view = b->gameView()) {
    view->BubbleBlast(b);
    view->RemoveBubbleFromCell(b);
  }
  world().Destroy(b->gameObject());
}

void BubbleObstacle::DestroyBubbleDelay(float seconds) {
  Bubble* b = bubble.get();
  if (!b) return;
  if (GameView* view = b->gameView()) {
    view->BubbleBlast(b);
    view->RemoveBubbleFromCell(b);
  }
  engine::Handle<BubbleObstacle> self(this);
  Invoke(kDestroyBubbleObjCall, seconds, [self] {
    if (BubbleObstacle* o = self.get()) o->DestroyBubbleObj();
  });
}

void BubbleObstacle::DestroyBubbleObj() {
  if (Bubble* b = bubble.get()) world().Destroy(b->gameObject());
}

}  // namespace bubble
