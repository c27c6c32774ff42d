#pragma once
// Lets the graphics of a canvas take touches: put it on a canvas that is a root or overrides
// sorting. Graphics of a canvas without one are drawn but never hit.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Canvas;
class GameObject;

class GraphicRaycaster : public Component {
 public:
  /// The interface objects of this canvas under a screen point, topmost first.
  std::vector<GameObject*> Raycast(Vec2 screen) const;
  /// Every enabled raycaster of the current world, in tree order.
  static std::vector<GraphicRaycaster*> All();
  Canvas* canvas() const;
};

}  // namespace engine
