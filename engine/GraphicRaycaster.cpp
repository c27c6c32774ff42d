/*
 * Narrows the event system's hits under a screen point to those of the canvas on this same object,
 * keeping their order.
 */
#include "engine/GraphicRaycaster.h"

#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

Canvas* GraphicRaycaster::canvas() const { return gameObject()->GetComponent<Canvas>(); }

std::vector<GameObject*> GraphicRaycaster::Raycast(Vec2 screen) const {
  std::vector<GameObject*> out;
  World* w = World::Current();
  if (!w || !isActiveAndEnabled()) return out;
  for (auto& hit : EventSystem::RaycastAll(*w, screen))
    if (hit.canvas == canvas()) out.push_back(hit.object);
  return out;
}

std::vector<GraphicRaycaster*> GraphicRaycaster::All() {
  std::vector<GraphicRaycaster*> out;
  // GetComponentsInChildren already leaves out inactive objects, so only the component's own flag
  // remains to be tested.
  if (World* w = World::Current())
    for (auto& root : w->roots())
      for (GraphicRaycaster* r : root->GetComponentsInChildren<GraphicRaycaster>())
        if (r->enabled()) out.push_back(r);
  return out;
}

}  // namespace engine
