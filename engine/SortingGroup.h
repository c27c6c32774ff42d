#pragma once
// Draws every renderer below its object as one unit at the group's sorting layer and order;
// inside the group the renderers keep their own layers and orders. A group inside another
// group sorts within the outer one. Changes show on the next frame.

#include "engine/Component.h"

namespace engine {

class SortingGroup : public Component {
 public:
  static constexpr ComponentRoles::Bits kRole = ComponentRoles::kSortingGroup;  // looked up without casts
  using RoleClass = SortingGroup;

  int sortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(int layer) { sortingLayer_ = layer; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

 private:
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
};

}  // namespace engine
