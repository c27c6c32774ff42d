#pragma once
// A scroll view: its content rectangle is dragged inside its viewport (the scroll view's own
// rectangle unless set) and keeps gliding after release, slowing by `decelerationRate` per
// second. With the elastic movement type the content may be pulled past its edges with growing
// resistance and springs back in about `elasticity` seconds; clamped content stops at its edges.
//
// Runs in the late update phase on unscaled time. onValueChanged is raised with the normalised
// position whenever the content moved or the rectangles changed, whether by a drag, the glide,
// or code (SetNormalizedPosition, SetVelocity, or moving the content). The drag begin and end
// events reach the other components of the scroll view's object too (a carousel snaps on them).
// A turn of the mouse wheel over the view moves the content by `scrollSensitivity` units per
// notch, the view travelling toward the content's top (or right) edge for a turn away from the
// user (or to the right); it stops any glide and leaves the content inside its edges.
//
// Normalised position: 0 shows the content's left or bottom edge, 1 its right or top edge.

#include "engine/Component.h"
#include "engine/EventHandlers.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Signal.h"

namespace engine {

class RectTransform;

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };
  static constexpr float kDefaultElasticity = 0.1f;        // seconds to spring back
  static constexpr float kDefaultDecelerationRate = 0.135f;  // velocity kept after one second
  static constexpr float kStopSpeed = 1.f;                 // units per second treated as still
  static constexpr float kDefaultScrollSensitivity = 1.f;  // content units per wheel notch

  void Awake() override;

  RectTransform* content() const { return content_.get(); }
  void SetContent(RectTransform* c) { content_ = c; }
  RectTransform* viewport() const;
  void SetViewport(RectTransform* v) { viewport_ = v; }
  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool v) { horizontal_ = v; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool v) { vertical_ = v; }
  MovementType movementType() const { return movementType_; }
  void SetMovementType(MovementType t) { movementType_ = t; }
  float elasticity() const { return elasticity_; }
  void SetElasticity(float s) { elasticity_ = s; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool v) { inertia_ = v; }
  float decelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float r) { decelerationRate_ = r < 0 ? 0 : r > 1 ? 1 : r; }
  float scrollSensitivity() const { return scrollSensitivity_; }
  void SetScrollSensitivity(float unitsPerNotch) { scrollSensitivity_ = unitsPerNotch; }

  /// Content units per second, in the viewport's space.
  Vec2 velocity() const { return velocity_; }
  /// Takes effect from the next late update: the content glides as after a fling.
  void SetVelocity(Vec2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = {}; }
  bool dragging() const { return dragging_; }

  Vec2 normalizedPosition() const;
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  /// Moves the content now (the value-changed event follows in the late update).
  void SetNormalizedPosition(Vec2 p);
  void SetHorizontalNormalizedPosition(float x);
  void SetVerticalNormalizedPosition(float y);

  Signal<Vec2>& onValueChanged() { return onValueChanged_; }

  void LateUpdate() override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void OnScroll(PointerEventData& e) override;

 private:
  struct Bounds {
    Vec2 min, max;
    Vec2 size() const { return max - min; }
    /// Equal within a hundredth of a unit: bounds computed through world space round differently
    /// after a canvas rescale, and that is no change.
    bool Near(const Bounds& o) const;
  };
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  /// How far the content must move to sit inside the view after moving by `delta`.
  Vec2 CalculateOffset(Vec2 delta) const;
  void SetContentPosition(Vec2 anchored);
  void SetAxisNormalized(int axis, float value);

  Handle<RectTransform> content_;
  Handle<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = kDefaultElasticity;
  bool inertia_ = true;
  float decelerationRate_ = kDefaultDecelerationRate;
  float scrollSensitivity_ = kDefaultScrollSensitivity;
  Vec2 velocity_;
  bool dragging_ = false;
  Vec2 pointerStart_;
  Vec2 contentStart_;
  bool hasPrevious_ = false;
  Vec2 prevPosition_;
  Bounds prevView_, prevContent_;
  Signal<Vec2> onValueChanged_;
};

}  // namespace engine
