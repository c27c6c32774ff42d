/*
 * Sets the main camera's half-height from the screen's proportions. Awake fits once, and Update
 * refits only when the pixel size differs from the one Fit stored.
 */
#include "board/CameraAdjust.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"

namespace bubble {

// A 1080 x 2400 screen gives about 11.99; 1080 x 1920 gives about 9.59, under the minimum, so Fit
// keeps the camera's own size.
float CameraAdjust::FitHalfHeight(int screenWidth, int screenHeight) {
  if (screenWidth <= 0) return kMinHalfHeight;
  return static_cast<float>(screenHeight) / static_cast<float>(screenWidth) * kVisibleWidth * 0.5f;
}

void CameraAdjust::Awake() { Fit(); }

void CameraAdjust::Update() {
  if (engine::Screen::width() != mFittedWidth || engine::Screen::height() != mFittedHeight) Fit();
}

void CameraAdjust::Fit() {
  mFittedWidth = engine::Screen::width();
  mFittedHeight = engine::Screen::height();
  engine::Camera* camera = engine::Camera::main();
  if (!camera) camera = gameObject()->GetComponent<engine::Camera>();
  if (!camera) return;
  // Read once, before the first change; a later read would return a fitted size.
  if (!mOwnSizeKnown) {
    mOwnSize = camera->orthographicSize();
    mOwnSizeKnown = true;
  }
  const float size = FitHalfHeight(mFittedWidth, mFittedHeight);
  const float wanted = size > kMinHalfHeight ? size : mOwnSize;
  if (camera->orthographicSize() != wanted) camera->SetOrthographicSize(wanted);
}

}  // namespace bubble
