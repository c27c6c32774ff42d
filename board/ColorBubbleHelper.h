#pragma once
// The scene's sprite sets of bubble colours: whole one-colour bubbles and the left and right
// halves of two-colour bubbles.
//
// Ownership: a component placed in the scene; `Instance` reads null once it is destroyed.

#include "board/ColorSprite.h"
#include "engine/Component.h"

namespace bubble {

class ColorBubbleHelper : public engine::Component {
 public:
  /// The helper of the scene; null when none exists.
  static ColorBubbleHelper* Instance();

  void Awake() override;
  void OnDestroy() override;

  ColorSprite soleColor;
  ColorSprite leftColor;
  ColorSprite rightColor;
};

}  // namespace bubble
