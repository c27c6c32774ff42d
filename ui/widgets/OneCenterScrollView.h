#pragma once
// A carousel over a horizontal scroll view of equal cells: the cell nearest the middle is drawn
// at full size and the others shrink with their distance from it, and after the player lets go
// the view glides so that one cell sits exactly in the middle (the settings dialog's portraits).
//
// A component on the scroll view's object, beside its ScrollRect. The content is a direct child
// of the scroll view, anchored and pivoted at the view's centre, and lays out one row of cells
// with a GridLayoutGroup; the set-up at creation sizes it so that the first and the last cell
// can both reach the middle. The glide is a tween owned by this object; the one-second release
// check is a routine of this component; both end with it.

#include <functional>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/EventHandlers.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace bubble {

class OneCenterScrollView : public engine::Component, public engine::IBeginDragHandler, public engine::IEndDragHandler {
 public:
  /// A cell that reacts to sitting in the middle.
  class IOneCenterScrollViewItem {
   public:
    virtual ~IOneCenterScrollViewItem() = default;
    /// Called on every frame in which the cell is within 1% of full size.
    virtual void OnScrollToCenter() = 0;
  };
  /// Told which cell a glide has centred.
  using OnCenterToItemFinish = std::function<void(engine::RectTransform* target)>;

  static constexpr float kDefaultScaleMinSize = 0.75f;
  /// Scroll speed (units per second) that separates a fling from a slow release.
  static constexpr float targetVelocity = 300.f;
  /// Below this speed (units per second) a slowing fling counts as stopped, not as slowing.
  static constexpr float kSettledSpeed = 5.f;
  static constexpr double kCenterSeconds = 0.25;
  /// Seconds after a release before a slow view is centred.
  static constexpr double kSlowCheckSeconds = 1.0;
  /// Cells this far (units) or farther from the middle are never the nearest.
  static constexpr float kNoItemDistance = 9999.f;
  /// A cell whose scale is this close to 1 sits in the middle.
  static constexpr float kCenteredScaleTolerance = 0.01f;
  static constexpr std::string_view kCenterTweenName = "updateCenterItemAni";

  engine::Handle<engine::ScrollRect> scrollRect;
  engine::Handle<engine::RectTransform> contentTransform;
  /// Template value; 0 or less: the view's width less one cell, computed at set-up.
  float padding = 0.f;
  OnCenterToItemFinish onCenterToItemFinishDelegate;
  /// Distance from the middle (units) at which a cell reaches its smallest scale.
  float scaleDistance = 0.f;
  float scaleMinSize = kDefaultScaleMinSize;
  float contentWidth = 0.f;
  engine::Handle<engine::RectTransform> targetRectTransform;
  /// Flung faster than targetVelocity since the last snap.
  bool hasVelocityUp = false;
  /// A centring glide started by a snap runs.
  bool moveAniBegin = false;
  /// The player has let go.
  bool isEndDrag = false;

  /// Set-up: takes the scroll view and its content, listens to its value changes, sizes the content.
  void Awake() override;
  /// Scales every cell by its distance from the middle.
  void Update() override;

  /// Sizes the content so that every cell can reach the middle; nothing without a grid layout.
  void resetContentWidth();
  /// Switches the scroll view component on or off.
  void setScrollRect(bool enable);
  /// Glides the content in 0.25 s so that `target` ends in the middle; replaces a running glide.
  void CenterToItem(engine::RectTransform* target);
  /// The glide's step: the content's anchored position; the scroll view's own motion stops.
  void updateCenterItem(engine::Vec2 position);
  /// The glide's end: clears moveAniBegin and tells the delegate.
  void onCenterToItemFinish();
  /// Puts the first cell in the middle at once.
  void centerToFirst();
  /// The scroll view's value-changed handler: snaps a fling that has slowed down.
  void onOnCenterScrollViewScroll(engine::Vec2 position);
  /// The cell nearest the middle (the first of equally near ones), or null.
  engine::RectTransform* findBestItemRectTransform() const;
  /// Started at drag end: after one second, centres a view that is not gliding fast.
  engine::Routine scrollSlowCheck();

  void OnBeginDrag(engine::PointerEventData& eventData) override;
  void OnEndDrag(engine::PointerEventData& eventData) override;

  /// The active cells, in order (the ones the grid lays out).
  std::vector<engine::RectTransform*> Cells() const;

 private:
  /// The content's anchored position that puts `target` in the middle.
  engine::Vec2 CenterGoal(engine::RectTransform* target) const;
  /// Centres the nearest cell as a snap; false when there is none.
  bool SnapToNearest();

  engine::RoutineHandle slowCheck_;
};

}  // namespace bubble
