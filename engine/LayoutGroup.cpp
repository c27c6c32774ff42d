/*
 * Supplies the steps a derived SetLayout combines: collect the child rectangles, turn the
 * alignment into fractions, then place each child by insets from the left and top edges.
 */
#include "engine/LayoutGroup.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

void LayoutGroup::Awake() {
  if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> out;
  for (auto& child : gameObject()->children())
    if (child->activeSelf() && !child->IsDestroying())
      if (auto* rt = child->GetComponent<RectTransform>()) out.push_back(rt);
  return out;
}

Vec2 LayoutGroup::AlignmentFractions() const {
  // Relies on anchors numbered row by row, three to a row from the top left: value 5 is column 2,
  // row 1, which gives {1, 0.5}.
  int a = static_cast<int>(alignment_);
  return {static_cast<float>(a % 3) * 0.5f, 1.f - static_cast<float>(a / 3) * 0.5f};
}

void LayoutGroup::Place(RectTransform* child, float left, float top, Vec2 size) {
  child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, left, size.x);
  child->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, top, size.y);
}

}  // namespace engine
