#pragma once
// Sizes a background image to the screen: when created, its rectangle becomes the screen's width
// and height in pixels.
//
// A component on the background image's object; it acts once, in Awake.

#include "engine/Component.h"

namespace bubble {

class BackgroundManager : public engine::Component {
 public:
  void Awake() override;
};

}  // namespace bubble
