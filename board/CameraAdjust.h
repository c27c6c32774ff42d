#pragma once
// Fits the main camera to the screen's shape once, when its object is created, so that the
// board's full width stays visible on tall screens.

#include "engine/Component.h"

namespace bubble {

class CameraAdjust : public engine::Component {
 public:
  static constexpr float kVisibleWidth = 10.79157f;  // world units always visible across
  static constexpr float kMinHalfHeight = 9.6f;      // world units: the camera's own size below this

  void Awake() override;

  /// The half-height the fit asks for on a screen of that size in pixels.
  static float FitHalfHeight(int screenWidth, int screenHeight);
};

}  // namespace bubble
