#pragma once
// The resting pose of an object that key-frame animations move: where it stands, its scale,
// angle and opacity, and the rotation and scale centres, captured when the first key-frame
// animation on it is set up and shared by every later one. Key frames are offsets and factors
// on this pose.
//
// Lives on the target object (added by the first animation, owned by the object). `dirty` asks
// the next step of any animation on the object to re-capture the position and the centres; it is
// set when the object's rectangle changes size and when an animation without "restore_on_end"
// ends.

#include "engine/Component.h"
#include "engine/Math.h"

namespace bubble {

class UIAnimationInitState : public engine::Component {
 public:
  float x0 = 0.f, y0 = 0.f;    ///< resting local position
  float sx0 = 1.f, sy0 = 1.f;  ///< resting local scale
  float r0 = 0.f;              ///< resting angle, degrees
  float a0 = 1.f;              ///< resting opacity
  bool offsetRotate = false;   ///< a rotation centre is set (never cleared)
  engine::Vec2 rotateCenter;   ///< from the pivot to the rotation centre, local units
  bool offsetScale = false;    ///< a scale centre is set (never cleared)
  engine::Vec2 scaleCenter;
  bool animating = false;         ///< a key-frame animation runs on this object
  bool isClickAnimation = false;  ///< ... and it is a click animation
  bool dirty = false;             ///< re-capture the position before the next step

  /// Captures the pose from the object now. With `layoutDirty` only the position and the
  /// centres are taken (scale, angle and opacity keep their first values). Centres given as
  /// NaN are left as they are; they need the object's rectangle.
  void Init(float rotate_px, float rotate_py, float scale_px, float scale_py, bool layoutDirty);

  void Awake() override;
  void OnDestroy() override;

 private:
  int sizeListener_ = 0;
};

}  // namespace bubble
