/*
 * Answers hits for the ring: the early answer is a plain yes, while the late one is left to the
 * board, which gets the bubble, the hit's source and the ring.
 */
#include "obstacles/IceRingObstacle.h"

#include "board/Bubble.h"
#include "board/GameView.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace bubble {

bool IceRingObstacle::EarlyTakeHit(Bubble* /*source*/) { return true; }

bool IceRingObstacle::LateTakeHit(Bubble* source) {
  // With no board or no bubble the answer is false and nothing spreads.
  GameView* view = gameView();
  Bubble* b = bubble.get();
  return view && b && view->SpreadIceRingObstacle(b, source, this);
}

void IceRingObstacle::InitParam(int /*param*/) {}

void IceRingObstacle::SelfHide() {
  // The effect is switched off separately, before the object's destruction is requested.
  SetShown(iceEffect, false);
  world().Destroy(gameObject());
}

void IceRingObstacle::Read(IceRingObstacle& o, const nlohmann::json& f, const engine::TemplateContext& ctx) {
  o.render = TemplateObject(f, "render", ctx);
  o.iceEffect = TemplateObject(f, "iceEffect", ctx);
}

void IceRingObstacle::InitFromBubble(Bubble& /*owner*/) { InitParam(1); }

}  // namespace bubble
