#pragma once
// The base of world drawing (sprites, lines, trails, particles): a sorting layer and an order
// that place it among other renderers and camera canvases. Lower layers draw first, then lower
// orders; at equal layer and order, farther objects (greater z up the tree) first, then tree
// order. Changes show on the next frame.

#include "engine/Component.h"
#include "engine/DrawList.h"

namespace engine {

class Renderer : public Component {
 public:
  static constexpr ComponentRoles::Bits kRole = ComponentRoles::kRenderer;  // looked up without casts
  using RoleClass = Renderer;

  int sortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(int layer) { sortingLayer_ = layer; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  /// Adds this renderer's commands; `ctx.toScreen` maps its object's local space to the screen.
  virtual void EmitDraw(DrawList& out, const DrawContext& ctx) const = 0;

 private:
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
};

}  // namespace engine
