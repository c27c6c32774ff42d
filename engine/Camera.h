#pragma once
// An orthographic camera looking at the world plane: its object's position is the centre of the
// view and `orthographicSize` is half the view's height in world units; the width follows from
// the screen's aspect. World objects are drawn through the main camera.
//
// The default half-height, 9.6 units, shows 10.8 units across a 1080 x 1920 (9:16) screen.

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Camera : public Component {
 public:
  static constexpr ComponentRoles::Bits kRole = ComponentRoles::kCamera;  // looked up without casts
  using RoleClass = Camera;

  static constexpr float kDefaultOrthographicSize = 9.6f;  // world units, half the view height

  float orthographicSize() const { return orthographicSize_; }
  /// Takes effect on the next conversion or frame; sizes of 0 or less are refused.
  void SetOrthographicSize(float halfHeight);
  Color backgroundColor() const { return background_; }
  void SetBackgroundColor(Color c) { background_ = c; }

  /// The camera tagged "MainCamera" in the current world, else the first camera found; null
  /// when the world has none.
  static Camera* main();

  /// World units to screen pixels through `camera` (the default view when null).
  static Affine2D WorldToScreenMatrix(const Camera* camera);
  Vec2 WorldToScreenPoint(Vec2 world) const;
  Vec2 ScreenToWorldPoint(Vec2 screen) const;
  /// Screen pixels per world unit.
  float pixelsPerUnit() const;

 private:
  float orthographicSize_ = kDefaultOrthographicSize;
  Color background_{0.f, 0.f, 0.f, 1.f};
};

}  // namespace engine
