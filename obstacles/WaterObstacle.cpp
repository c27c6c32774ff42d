/*
 * A hit swaps the picture for the wash-off animation and starts a timer, and the end of that timer
 * destroys the whole object. LateTakeHit returns without waiting for it, so the hit is answered
 * while the animation still shows.
 */
#include "obstacles/WaterObstacle.h"

#include "engine/GameObject.h"
#include "engine/World.h"

namespace bubble {

bool WaterObstacle::Shielding(Bubble* /*source*/) { return true; }

bool WaterObstacle::LateTakeHit(Bubble* /*source*/) {
  SelfDestroy();
  return true;
}

void WaterObstacle::SelfDestroy() {
  SetShown(render, false);
  SetShown(washAnim, true);
  Invoke("SelfDestroyDelay", kWashSeconds, [this] { SelfDestroyDelay(); });
}

void WaterObstacle::SelfDestroyDelay() { world().Destroy(gameObject()); }

void WaterObstacle::Read(WaterObstacle& o, const nlohmann::json& f, const engine::TemplateContext& ctx) {
  o.render = TemplateObject(f, "render", ctx);
  o.washAnim = TemplateObject(f, "washAnim", ctx);
}

}  // namespace bubble
