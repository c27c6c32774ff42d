/*
 * Ensures that a mask's object has a rectangle to clip to.
 */
#include "engine/Mask.h"

#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

void Mask::Awake() {
  if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

}  // namespace engine
