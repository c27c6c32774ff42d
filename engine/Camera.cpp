/*
 * Maps between world units and screen pixels for an orthographic view, and finds the camera to
 * draw through. Both point conversions use WorldToScreenMatrix, one of them through its inverse,
 * so they agree with each other.
 */
#include "engine/Camera.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/World.h"

namespace engine {

void Camera::SetOrthographicSize(float halfHeight) {
  // Negated so that NaN is refused too; a size of 0 would make the scale divide by zero.
  if (!(halfHeight > 0.f)) {
    Log::Error("Camera size must be positive, got ", halfHeight);
    return;
  }
  orthographicSize_ = halfHeight;
}

namespace {
Camera* FindMain(const World& w) {
  Camera* first = nullptr;
  for (auto& root : w.roots())
    for (Camera* c : root->GetComponentsInChildren<Camera>()) {
      if (!c->enabled() || c->IsDestroying()) continue;
      if (c->gameObject()->CompareTag("MainCamera")) return c;
      // Only a fallback: the walk goes on, since a tagged camera may come later.
      if (!first) first = c;
    }
  return first;
}
}  // namespace

Camera* Camera::main() {
  World* w = World::Current();
  if (!w) return nullptr;
  // Asked many times a frame; the answer stands while the tree keeps its shape (a camera
  // deleted, switched off or retagged changes the tree's version).
  static const World* cachedWorld = nullptr;
  static std::uint64_t cachedVersion = 0;
  static Camera* cached = nullptr;
  if (w != cachedWorld || w->treeVersion() != cachedVersion) {
    cached = FindMain(*w);
    cachedWorld = w;
    cachedVersion = w->treeVersion();
  }
  return cached;
}

Affine2D Camera::WorldToScreenMatrix(const Camera* camera) {
  float size = camera ? camera->orthographicSize_ : kDefaultOrthographicSize;
  Vec2 centre = camera ? camera->gameObject()->position() : Vec2{};
  // At the default 9.6 a screen 1920 pixels high gives 1920 / 19.2 = 100 pixels per unit.
  float ppu = static_cast<float>(Screen::height()) / (2.f * size);
  Affine2D m;
  m.a = ppu;
  m.d = ppu;
  // Puts the camera's position at the middle of the screen: 1080 pixels wide, centre x 2 and 100
  // pixels per unit give 540 - 200 = 340.
  m.tx = Screen::width() * 0.5f - centre.x * ppu;
  m.ty = Screen::height() * 0.5f - centre.y * ppu;
  return m;
}

Vec2 Camera::WorldToScreenPoint(Vec2 world) const { return WorldToScreenMatrix(this).Apply(world); }
Vec2 Camera::ScreenToWorldPoint(Vec2 screen) const { return WorldToScreenMatrix(this).Inverse().Apply(screen); }
float Camera::pixelsPerUnit() const { return static_cast<float>(Screen::height()) / (2.f * orthographicSize_); }

}  // namespace engine
