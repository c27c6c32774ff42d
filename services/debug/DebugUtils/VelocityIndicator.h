#pragma once
// Draws the velocity of the object it sits under in a debug build: its children "X" and "Y" (line
// renderers) run from the origin to (vx, 0) and (0, vy) scaled by SCALE, and the texts "X/Text"
// and "Y/Text" (when there) show vx and vy. The velocity is the parent's rigid body's when it has
// one, else the parent's movement over the frame. Works after each frame's movement (LateUpdate).

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class LineRenderer;
class Rigidbody2D;
class Text;
}  // namespace engine

namespace bubble::DebugUtils {

class VelocityIndicator : public engine::Component {
 public:
  static constexpr engine::Vec2 AXIS_X{1.f, 0.f};
  static constexpr engine::Vec2 AXIS_Y{0.f, 1.f};
  static constexpr float SCALE = 0.1f;

  void Start() override;
  void LateUpdate() override;
  /// The velocity shown last.
  engine::Vec2 velocity() const { return mVelocity; }

 private:
  engine::Vec2 ParentPosition() const;

  engine::Handle<engine::Rigidbody2D> mBody;
  engine::Handle<engine::LineRenderer> mLineX, mLineY;
  engine::Handle<engine::Text> mTextX, mTextY;
  engine::Vec2 mPrevious;
  engine::Vec2 mVelocity;
};

}  // namespace bubble::DebugUtils
