/*
 * Hides a screen's spider at once and brings it back, animated, through a timed call on that
 * screen.
 */
#include "events/boss/BossDecoration.h"

#include <utility>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace bubble {

void BossDecoration::ShowLater(engine::Component& owner, const engine::Handle<engine::GameObject>& spider,
                               std::string state) {
  engine::GameObject* decoration = spider.get();
  if (!decoration) return;
  decoration->SetActive(false);
  // The lambda keeps its own copies of the handle and the state, since the parameters are gone
  // when it runs.
  owner.Invoke("ShowSpider", kDelaySeconds, [spider, state = std::move(state)] {
    engine::GameObject* shown = spider.get();
    if (!shown) return;
    shown->SetActive(true);
    if (auto* animator = shown->GetComponent<engine::Animator>()) animator->Play(state);
  });
}

}  // namespace bubble
