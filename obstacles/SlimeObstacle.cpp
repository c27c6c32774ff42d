/*
 * A hit enters through EarlyTakeHit, which runs the splash in SelfDestroy. The slime's own object
 * is not destroyed here: only its picture is hidden, and the splash goes on as a separate object
 * with its own delayed end.
 */
#include "obstacles/SlimeObstacle.h"

#include "board/DestroyDelay.h"
#include "board/GameView.h"
#include "core/resources/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/SortingGroup.h"
#include "engine/TemplateLoader.h"

namespace bubble {

bool SlimeObstacle::Shielding(Bubble* /*source*/) { return false; }

bool SlimeObstacle::EarlyTakeHit(Bubble* /*source*/) {
  SelfDestroy();
  return false;
}

void SlimeObstacle::SelfDestroy() {
  SetShown(render, false);
  // An empty or unknown template name skips only the effect; the picture is still hidden and the
  // sound still plays.
  if (!splashEffect.empty() && engine::TemplateLoader::Exists(splashEffect)) {
    engine::GameObject* splash = engine::TemplateLoader::Instantiate(world(), splashEffect);
    splash->SetPosition(gameObject()->position());
    auto* group = splash->GetComponent<engine::SortingGroup>();
    if (!group) group = splash->AddComponent<engine::SortingGroup>();
    group->SetSortingOrder(GameView::EFFECT_SORTING_ORDER);
    // Added only when the template brings no DestroyDelay of its own.
    if (!splash->GetComponent<DestroyDelay>()) splash->AddComponent<DestroyDelay>();
  }
  AudioManager::Play("slime_bomb");
}

void SlimeObstacle::Read(SlimeObstacle& o, const nlohmann::json& f, const engine::TemplateContext& ctx) {
  o.render = TemplateObject(f, "render", ctx);
  o.splashEffect = f.value("splashEffect", o.splashEffect);
}

}  // namespace bubble
