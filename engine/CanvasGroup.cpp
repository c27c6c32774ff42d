/*
 * Works out a group setting for an object by walking from it up through its ancestors. The three
 * queries share that walk: alphas multiply, while the switches end it at the first false.
 */
#include "engine/CanvasGroup.h"

#include "engine/GameObject.h"

namespace engine {
namespace {
template <class Fn>
void ForGroupsAbove(const GameObject* o, Fn fn) {
  for (; o; o = o->parent())
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      // The group is counted before its ignore flag is read, so it still applies itself.
      if (!fn(*g) || g->ignoreParentGroups()) return;
    }
}
}  // namespace

float CanvasGroup::AlphaAt(const GameObject* object) {
  float a = 1.f;
  ForGroupsAbove(object, [&](CanvasGroup& g) { a *= g.alpha(); return true; });
  return a;
}

bool CanvasGroup::InteractableAt(const GameObject* object) {
  bool ok = true;
  ForGroupsAbove(object, [&](CanvasGroup& g) { ok = ok && g.interactable(); return ok; });
  return ok;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject* object) {
  bool ok = true;
  ForGroupsAbove(object, [&](CanvasGroup& g) { ok = ok && g.blocksRaycasts(); return ok; });
  return ok;
}

}  // namespace engine
