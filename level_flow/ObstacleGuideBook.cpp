/*
 * Hides a page's late objects and schedules one callback that shows them again.
 */
#include "level_flow/ObstacleGuideBook.h"

#include "engine/GameObject.h"

namespace bubble {

void ObstacleGuideBook::ShowObjsDelay(int time) {
  auto setActive = [](const std::vector<engine::Handle<engine::GameObject>>& objects, bool active) {
    for (const engine::Handle<engine::GameObject>& object : objects)
      if (engine::GameObject* o = object.get()) o->SetActive(active);
  };
  setActive(delayObjs, false);
  // The callback owns a copy of the handles, and an object destroyed before it runs is skipped.
  std::vector<engine::Handle<engine::GameObject>> later = delayObjs;
  Invoke("ShowDelayObjs", time, [later, setActive] { setActive(later, true); });
}

}  // namespace bubble
