/*
 * Keeps one snowfall across scene loads. Awake claims the shared handle or destroys the duplicate,
 * Update binds the canvas again when the active scene's name changes, and SetVisible plays or
 * clears the flakes.
 */
#include "events/christmas/SnowController.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/ParticleSystem.h"
#include "engine/World.h"

namespace bubble {

void SnowController::Awake() {
  if (sInstance && sInstance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  sInstance = this;
  gameObject()->world().DontDestroyOnLoad(gameObject());
  if (engine::ParticleSystem* snow = particle.get()) snow->Stop(true);
  BindCamera();
}

void SnowController::Update() {
  if (gameObject()->world().activeScene() != mScene) BindCamera();
}

void SnowController::OnDestroy() {
  // A duplicate destroyed by Awake ends here too and must not clear the handle of the living one.
  if (sInstance.get() == this) sInstance.reset();
}

void SnowController::BindCamera() {
  mScene = gameObject()->world().activeScene();
  engine::Canvas* canvas = gameObject()->GetComponent<engine::Canvas>();
  if (!canvas) return;
  // The choice is made once per scene: a main camera that appears later is not noticed until the
  // scene changes.
  canvas->SetRenderMode(engine::Camera::main() ? engine::Canvas::RenderMode::ScreenSpaceCamera
                                               : engine::Canvas::RenderMode::ScreenSpaceOverlay);
}

void SnowController::SetVisible(bool visible) {
  engine::ParticleSystem* snow = particle.get();
  if (!snow) return;
  if (visible) snow->Play();
  else snow->Stop(true);
}

}  // namespace bubble
