/*
 * Gives every obstacle kind its default answers and the shared means of ending itself or its
 * bubble. Both ways of removing a bubble report the blast and clear the cell at once; they differ
 * in when the object goes. The delayed way ends in the virtual DestroyBubbleObj, where a kind can
 * add a last step of its own.
 */
#include "obstacles/BubbleObstacle.h"

#include <set>

#include "board/Bubble.h"
#include "board/GameView.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace bubble {
namespace {
constexpr const char* kSelfDestroyCall = "SelfDestroy";
constexpr const char* kDestroyBubbleObjCall = "DestroyBubbleObj";

// Built on first use, so a registration made during static initialisation already finds the set.
// The transparent std::less<> lets a string_view be looked up without building a string.
std::set<std::string, std::less<>>& Classes() {
  static std::set<std::string, std::less<>> classes;
  return classes;
}

// A bubble already marked for destruction may still be reachable, so the mark is tested as well as
// the pointer.
bool Alive(const Bubble* b) { return b && !b->gameObject()->IsDestroying(); }
}  // namespace

void BubbleObstacle::AddClass(const std::string& className) { Classes().insert(className); }

bool BubbleObstacle::IsClassRegistered(std::string_view className) {
  return Classes().find(className) != Classes().end();
}

void ReadObstacleFields(BubbleObstacle& obstacle, const nlohmann::json& fields) {
  // An absent field keeps the value the obstacle already has.
  obstacle.priority = fields.value("priority", obstacle.priority);
  const int mode = fields.value("renderMode", static_cast<int>(obstacle.renderMode));
  // Only 0 means Replace; any other number, such as 2, reads as Overdraw.
  obstacle.renderMode = mode == 0 ? BubbleObstacle::RenderMode::Replace : BubbleObstacle::RenderMode::Overdraw;
}

engine::GameObject* BubbleObstacle::TemplateObject(const nlohmann::json& fields, const char* key,
                                                   const engine::TemplateContext& ctx) {
  auto it = fields.find(key);
  // A field that is not a string counts as absent.
  if (it == fields.end() || !it->is_string()) return nullptr;
  return ctx.Find(it->get<std::string>());
}

void BubbleObstacle::SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

GameView* BubbleObstacle::gameView() const {
  const Bubble* b = bubble.get();
  return b ? b->gameView() : nullptr;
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
  // The call goes through the virtual SelfDestroy, so a kind's override also runs after the delay.
  Invoke(kSelfDestroyCall, seconds, [this] { SelfDestroy(); });
}

void BubbleObstacle::DestroyBubble() {
  Bubble* b = bubble.get();
  if (!Alive(b)) return;
  if (GameView* view = b->gameView()) {
    // The blast is reported while the bubble has not yet been taken out of its cell.
    view->BubbleBlast(b);
    view->RemoveBubbleFromCell(b);
  }
  // The obstacle is a child of this object and goes with it.
  world().Destroy(b->gameObject());
}

void BubbleObstacle::DestroyBubbleDelay(float seconds) {
  Bubble* b = bubble.get();
  if (!Alive(b)) return;
  if (GameView* view = b->gameView()) {
    view->BubbleBlast(b);
    view->RemoveBubbleFromCell(b);
  }
  // A delayed call dies with its owner, and this obstacle dies with its bubble: the call can
  // only ever find both alive.
  Invoke(kDestroyBubbleObjCall, seconds, [this] { DestroyBubbleObj(); });
}

void BubbleObstacle::DestroyBubbleObj() {
  // An override that adds steps must still call this, or the bubble's object stays after its cell
  // was cleared.
  if (Bubble* b = bubble.get(); Alive(b)) world().Destroy(b->gameObject());
}

}  // namespace bubble
