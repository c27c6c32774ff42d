#include "engine/ComponentKind.h"

#include <memory>
#include <unordered_map>

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Collider2D.h"
#include "engine/Component.h"
#include "engine/Graphic.h"
#include "engine/LayoutGroup.h"
#include "engine/Mask.h"
#include "engine/RectTransform.h"
#include "engine/Renderer.h"
#include "engine/Rigidbody2D.h"
#include "engine/SortingGroup.h"

namespace engine {
namespace {

template <class... Roles>
ComponentRoles::Bits RolesOf(const Component& c) {
  return ((dynamic_cast<const Roles*>(&c) ? Roles::kRole : 0u) | ...);
}

}  // namespace

const ComponentKind& ComponentKind::Of(const Component& c) {
  // Never freed: components deleted while the program exits may still ask.
  static std::mutex* mutex = new std::mutex;
  // Keyed by the type's own record: no name is hashed or compared. (Were a class to have two
  // records, it would get two equal kinds.)
  static auto* kinds = new std::unordered_map<const std::type_info*, std::unique_ptr<ComponentKind>>;
  std::lock_guard lock(*mutex);
  auto& slot = (*kinds)[&typeid(c)];
  if (!slot)
    slot.reset(new ComponentKind(typeid(c), RolesOf<Canvas, CanvasGroup, SortingGroup, Renderer, Graphic, Mask,
                                                    RectTransform, LayoutGroup, Camera, Collider2D, Rigidbody2D>(c)));
  return *slot;
}

}  // namespace engine
