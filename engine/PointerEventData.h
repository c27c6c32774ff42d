#pragma once
// What an interface event handler learns about the pointer that caused it. Objects are those of
// the current dispatch: valid during the handler call, not to be kept (take a Handle).

#include "engine/Math.h"

namespace engine {

class GameObject;

struct PointerEventData {
  int pointerId = 0;
  Vec2 position;       ///< screen pixels, lower-left origin
  Vec2 delta;          ///< movement since the previous event of this pointer
  Vec2 pressPosition;  ///< where the pointer went down
  Vec2 scrollDelta;    ///< scroll events: wheel notches, +y away from the user, +x to the right
  GameObject* pointerCurrentRaycast = nullptr;  ///< the topmost interface object under the pointer
  GameObject* pointerPress = nullptr;           ///< the object that took the press
  GameObject* pointerDrag = nullptr;            ///< the object being dragged
  GameObject* pointerEnter = nullptr;           ///< the object the pointer is over
  bool eligibleForClick = false;
  bool dragging = false;
};

}  // namespace engine
