#pragma once
// One colour blob thrown by a bursting dye: it flies from the dye to its target bubble, splashes
// there, recolours the target `delayTime` seconds later and ends another `delayTime` later.
//
// Ownership: a component on the blob, which is a child of its target: the blob ends with the
// target or by itself.

#include <vector>

#include "core/levels/BubbleModel.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace bubble {

class Bubble;

class DyeingEffectMove : public engine::Component {
 public:
  /// Keeps the target and its new colours, puts the blob at the dye's world position and
  /// starts the flight to the target's centre.
  void InitParam(Bubble* target, engine::Vec2 startPosition, std::vector<BubbleModel::Color> newColors);
  /// The arrival: splash, the recolouring after `delayTime`, the blob's end after twice that.
  void MoveEnd();

  float moveTime = 0.3f;   // seconds of the flight
  float delayTime = 0.3f;  // seconds from the arrival to the new colour, and again to the end
  engine::Handle<engine::GameObject> effect;
  engine::Handle<engine::GameObject> render;
  engine::Handle<Bubble> bubble;
  std::vector<BubbleModel::Color> colors;
};

}  // namespace bubble
