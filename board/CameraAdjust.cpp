#include "board/CameraAdjust.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"

namespace bubble {

float CameraAdjust::FitHalfHeight(int screenWidth, int screenHeight) {
  if (screenWidth <= 0) return kMinHalfHeight;
  return static_cast<float>(screenHeight) / static_cast<float>(screenWidth) * kVisibleWidth * 0.5f;
}

void CameraAdjust::Awake() {
  const float size = FitHalfHeight(engine::Screen::width(), engine::Screen::height());
  if (size <= kMinHalfHeight) return;
  engine::Camera* camera = engine::Camera::main();
  if (!camera) camera = gameObject()->GetComponent<engine::Camera>();
  if (camera) camera->SetOrthographicSize(size);
}

}  // namespace bubble
