#pragma once
// Fits the main camera to the screen's shape when its object is created, and again whenever the
// screen changes size (a resized window), so that the board's full width stays visible on tall
// screens.

#include "engine/Component.h"

namespace bubble {

class CameraAdjust : public engine::Component {
 public:
  static constexpr float kVisibleWidth = 10.79157f;  // world units always visible across
  static constexpr float kMinHalfHeight = 9.6f;      // world units: the camera's own size below this

  void Awake() override;
  /// Refits when the screen size differs from the one fitted last.
  void Update() override;

  /// The half-height the fit asks for on a screen of that size in pixels.
  static float FitHalfHeight(int screenWidth, int screenHeight);

 private:
  void Fit();

  bool mOwnSizeKnown = false;
  float mOwnSize = 0.f;  // the camera's own half-height, kept where the fit asks for less
  int mFittedWidth = 0, mFittedHeight = 0;
};

}  // namespace bubble
