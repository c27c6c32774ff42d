/*
 * Gathers the components of an object tree that have an opacity, by a depth-first walk that lists
 * an object's own before those of its children.
 */
#include "engine/AlphaTarget.h"

#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine {
namespace {
void CollectInto(const GameObject* object, bool withChildren, std::vector<Component*>& out) {
  // The list keeps the Component side of each match; AnimationClip::Sample casts back to
  // AlphaTarget to use it.
  for (auto& c : object->components())
    if (!c->IsDestroying() && ComponentCast<AlphaTarget>(c.get())) out.push_back(c.get());
  if (!withChildren) return;
  for (auto& child : object->children()) CollectInto(child.get(), true, out);
}
}  // namespace

std::vector<Component*> AlphaTarget::Collect(const GameObject* object, bool withChildren) {
  std::vector<Component*> out;
  if (object) CollectInto(object, withChildren, out);
  return out;
}

}  // namespace engine
