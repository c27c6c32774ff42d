#include "engine/Camera.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/World.h"

namespace engine {

void Camera::SetOrthographicSize(float halfHeight) {
  if (!(halfHeight > 0.f)) {
    Log::Error("Camera size must be positive, got ", halfHeight);
    return;
  }
  orthographicSize_ = halfHeight;
}

Camera* Camera::main() {
  World* w = World::Current();
  if (!w) return nullptr;
  Camera* first = nullptr;
  for (auto& root : w->roots())
    for (Camera* c : root->GetComponentsInChildren<Camera>()) {
      if (!c->enabled() || c->IsDestroying()) continue;
      if (c->gameObject()->CompareTag("MainCamera")) return c;
      if (!first) first = c;
    }
  return first;
}

Affine2D Camera::WorldToScreenMatrix(const Camera* camera) {
  float size = camera ? camera->orthographicSize_ : kDefaultOrthographicSize;
  Vec2 centre = camera ? camera->gameObject()->position() : Vec2{};
  float ppu = static_cast<float>(Screen::height()) / (2.f * size);
  Affine2D m;
  m.a = ppu;
  m.d = ppu;
  m.tx = Screen::width() * 0.5f - centre.x * ppu;
  m.ty = Screen::height() * 0.5f - centre.y * ppu;
  return m;
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const { return WorldToScreenMatrix(this).Apply(world); }
Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const { return WorldToScreenMatrix(this).Inverse().Apply(screen); }
float Camera::pixelsPerUnit() const { return static_cast<float>(Screen::height()) / (2.f * orthographicSize_); }

}  // namespace engine
