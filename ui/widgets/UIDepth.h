#pragma once
// Drawing order of one object inside a layer whose canvas has its own sorting order: an
// interface object gets a canvas of its own at the layer's order plus `order`; world renderers
// below a non-interface object are shifted with the layer's order.

#include "engine/Component.h"

namespace bubble {

class UIDepth : public engine::Component {
 public:
  int order = 0;       // template
  bool isUI = false;   // template
  int rootOrder = -1;  // -1: never applied

  void OnEnable() override;
  /// Re-bases this object's drawing order on a layer's sorting order.
  void SetOrder(int newRootOrder);
  /// Adds a delta to the sorting order of every renderer of t's tree.
  static void SetRenderOrder(engine::GameObject* t, int rootOrderDelta);
  /// SetOrder on every UIDepth of t's tree, depth first.
  static void ApplySortingOrderInViewTree(engine::GameObject* t, int newRootOrder);
};

}  // namespace bubble
