#pragma once
// The rectangle of an interface object, laid over its GameObject's transform: anchors in the
// parent's rectangle, a pivot, an anchored position and a size delta, from which the rectangle
// and the object's local position follow.
//
// Every setter takes effect at once: the rectangle is recomputed from the parent's, the object's
// local position is written, and children are recomputed when this rectangle changed. A direct
// write of the object's local position (a tween, a slider) is taken into the anchored position
// on the next recomputation, so both ways of moving an interface object agree. Objects moved
// to another parent are recomputed by the next layout pass (Canvas::ForceUpdateCanvases, run
// before input and drawing every frame).
//
// Space conventions: local rectangles are relative to the pivot; y grows upwards; corners come
// lower-left, upper-left, upper-right, lower-right.

#include <array>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Signal.h"

namespace engine {

class Canvas;

class RectTransform : public Component {
 public:
  static constexpr ComponentRoles::Bits kRole = ComponentRoles::kRectTransform;  // looked up without casts
  using RoleClass = RectTransform;

  enum class Axis { Horizontal, Vertical };
  enum class Edge { Left, Right, Bottom, Top };

  void Awake() override;

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 anchoredPosition() const;
  Vec2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  /// Moves the pivot and keeps the anchored position (so the rectangle moves, as a pivot edit does).
  void SetPivot(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  void SetSizeDelta(Vec2 v);

  /// The lower-left corner relative to the lower-left anchor.
  Vec2 offsetMin() const;
  /// The upper-right corner relative to the upper-right anchor.
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);
  /// Makes the rectangle `size` long on an axis, keeping the anchors and the pivot's place.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  /// Anchors the rectangle to one parent edge, `inset` from it, `size` long.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  /// The rectangle in local space (relative to the pivot).
  Rect rect() const;
  /// Local corners: lower-left, upper-left, upper-right, lower-right.
  std::array<Vec2, 4> GetLocalCorners() const;
  /// The same corners in world space (for a screen-space canvas, world space is screen pixels).
  std::array<Vec2, 4> GetWorldCorners() const;

  /// The canvas that draws this rectangle (the nearest canvas at or above it), or null.
  Canvas* canvas() const;
  /// A screen point (pixels, lower-left origin) in this rectangle's local space.
  Vec2 ScreenToLocal(Vec2 screen) const;
  /// A local point of this rectangle on the screen.
  Vec2 LocalToScreen(Vec2 local) const;
  /// Whether a screen point lies inside the rectangle (rotation and scale included).
  bool ContainsScreenPoint(Vec2 screen) const;
  /// The rectangle's centre on the screen.
  Vec2 ScreenCenter() const;

  /// Raised after the rectangle's size changed (also by a parent's change).
  Signal<>& dimensionsChanged() { return dimensionsChanged_; }

  /// Recomputes the rectangle and local position from the parent (and children when changed).
  void Apply(bool recurse = false);
  /// The parent's local rectangle, or an empty one at the origin for a top rectangle.
  Rect parentRect() const;

 private:
  void TakeExternalMove();
  void ApplyChildren();

  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_;
  Vec2 sizeDelta_{100.f, 100.f};
  Rect rect_{-50.f, -50.f, 100.f, 100.f};
  Vec2 written_;
  bool hasWritten_ = false;
  Signal<> dimensionsChanged_;
};

}  // namespace engine
