#pragma once
// Turns the world into one frame of drawing: world renderers, sorting groups and camera or
// world-space canvases sorted together by sorting layer, order, depth and tree order, then
// overlay canvases by their sorting order. Inside a canvas, graphics draw in tree order,
// clipped by masks and faded by canvas groups.
//
// The same walk lists the canvas graphics for hit testing, so what a pointer hits is always
// what is drawn on top.

#include <vector>

#include "engine/DrawList.h"
#include "engine/Math.h"

namespace engine {

class Canvas;
class Graphic;
class World;

class DrawListBuilder {
 public:
  struct CanvasItem {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  ///< the sorting canvas it draws with
    int batch = 0;             ///< drawing position of its canvas (higher draws later)
    int index = 0;             ///< drawing position inside the canvas
    Affine2D toScreen;         ///< its local space to screen pixels
    bool clipped = false;
    Rect clip;
    bool blocksRaycasts = true;  ///< no canvas group above lets touches through
  };

  /// Lays out the interface and draws the world into `out` (cleared first). When `items` is
  /// given, it receives the canvas graphics bottom first.
  static void Build(World& world, DrawList* out, std::vector<CanvasItem>* items = nullptr);
  /// The canvas graphics bottom first, without drawing.
  static std::vector<CanvasItem> CollectCanvasItems(World& world);
};

}  // namespace engine
