#pragma once
// Lets the player zoom the homeland picture with two fingers (or the mouse wheel) and drag it with
// one, inside limits that keep the picture on screen. Touches over listed interface panels
// (buttons, bars, dialogs) neither drag nor zoom, so taps on them leave the picture alone.
//
// Units: every size, position and touch distance here is in canvas units of the picture's
// anchored position (the 1080-unit-wide reference canvas); touch positions and the screen height,
// which arrive in pixels, are converted through the root canvas's scale, so the limits hold at
// every window size. The picture's pivot and anchors are its bottom centre, so that its anchored
// position is its bottom edge's middle and it zooms about that point; at scale 1 it is
// kPictureWidth x kPictureHeight units.
//
// A component on the picture's object; its gesture step runs in LateUpdate, after the frame's
// input step, so a touch moves the picture in the frame it arrives.
// Dragging works whenever the object is active; zooming only while `scalable` (the screen turns it
// off while a dialog covers it). A pinch that was refused, or that ran while zooming was not
// allowed, stays refused until a new second touch begins.

#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace bubble {

class UIScaler : public engine::Component {
 public:
  static constexpr float kPictureWidth = 1080.f;
  static constexpr float kPictureHeight = 1440.f;
  /// Scale change per canvas unit that the fingers spread apart.
  static constexpr float kPinchUnitsPerScale = 100.f;
  /// Scale change per mouse-wheel notch.
  static constexpr float kWheelScaleStep = 0.1f;

  /// Smallest (x) and largest (y) scale.
  engine::Vec2 scaleRange{1.f, 1.f};
  float defaultScale = 1.f;
  /// Highest anchored y of the picture, and its y at start.
  float maxY = 235.f;
  bool scalable = true;
  /// A one-finger touch over these panels does not drag.
  std::vector<engine::Handle<engine::GameObject>> singleRaycasterParents;
  /// A two-finger touch (or the wheel) over these panels does not zoom; they block dragging too.
  std::vector<engine::Handle<engine::GameObject>> multiRaycasterParents;
  bool isTwoTouch = false;
  /// Distance between the two fingers at the last zoom step, in canvas units.
  float lastDistance = 0.f;
  bool addMark = false;

  void Start() override;
  void LateUpdate() override;

  void SetScalable(bool able) { scalable = able; }
  /// Whether a screen point (pixels) lies over an interface element of an active listed panel.
  bool CheckRaycaster(engine::Vec2 pos, const std::vector<engine::Handle<engine::GameObject>>& panels) const;
  /// Moves the picture by `offset` (canvas units) and clamps it inside the limits.
  void AdjustPosition(engine::Vec2 offset);
  /// The current scale (both axes are equal).
  float scale() const;
  /// Sets both scale axes, clamped to scaleRange.
  void SetScale(float value);
  /// Canvas units per screen pixel.
  float UnitsPerPixel() const;

 private:
  engine::RectTransform* rect() const;
  void Pinch();
  void Wheel(float notches);
};

}  // namespace bubble
