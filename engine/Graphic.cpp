/*
 * Gives each awakened graphic a rectangle and looks up that rectangle and the nearest canvas
 * afresh on each call.
 */
#include "engine/Graphic.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"

namespace engine {

void Graphic::Awake() {
  if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }
Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

bool Graphic::HitsLocalPoint(Vec2 local) const {
  RectTransform* rt = rectTransform();
  return rt && rt->rect().Contains(local);
}

// Channels multiply: red 0.8 under a tint of 0.5 gives 0.4. Canvas group alpha is not included
// here.
Color Graphic::drawColor() const {
  return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
}

}  // namespace engine
