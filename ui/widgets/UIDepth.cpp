/*
 * Places an object in the drawing order as a root order plus its own offset. Interface objects get
 * a canvas with the sum, while others have the renderers in their tree shifted by the change in
 * root order.
 */
#include "ui/widgets/UIDepth.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/GraphicRaycaster.h"
#include "engine/Renderer.h"

namespace bubble {

// An order applied before the first enabling is kept; otherwise the root order starts at 0.
void UIDepth::OnEnable() {
  if (rootOrder != -1) return;
  rootOrder = 0;
  SetOrder(0);
}

void UIDepth::SetOrder(int newRootOrder) {
  if (isUI) {
    auto* canvas = gameObject()->GetComponent<engine::Canvas>();
    if (!canvas) {
      canvas = gameObject()->AddComponent<engine::Canvas>();
      if (!gameObject()->GetComponent<engine::GraphicRaycaster>()) gameObject()->AddComponent<engine::GraphicRaycaster>();
    }
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(newRootOrder + order);
  } else {
    // A root order of -1 was never applied, so renderers still stand at their own orders.
    SetRenderOrder(gameObject(), newRootOrder - (rootOrder < 0 ? 0 : rootOrder));
  }
  // Stored last, because the shift above needs the old value: a renderer at 3 goes to 13 for root
  // 10, then by 15 to 28 for root 25.
  rootOrder = newRootOrder;
}

void UIDepth::SetRenderOrder(engine::GameObject* t, int rootOrderDelta) {
  if (!t || rootOrderDelta == 0) return;
  if (auto* renderer = t->GetComponent<engine::Renderer>()) renderer->SetSortingOrder(renderer->sortingOrder() + rootOrderDelta);
  for (int i = 0; i < t->childCount(); ++i) SetRenderOrder(t->GetChild(i), rootOrderDelta);
}

// Children receive the same root order, not one summed along the path.
void UIDepth::ApplySortingOrderInViewTree(engine::GameObject* t, int newRootOrder) {
  if (!t) return;
  if (auto* depth = t->GetComponent<UIDepth>()) depth->SetOrder(newRootOrder);
  for (int i = 0; i < t->childCount(); ++i) ApplySortingOrderInViewTree(t->GetChild(i), newRootOrder);
}

}  // namespace bubble
