#pragma once
// A canvas draws the interface rectangles below it, in tree order, and gives them a sorting
// order among the other canvases and world renderers.
//
// A root screen-space canvas covers the screen: it is scaled so that its width is the reference
// width of 1080 units (`matchWidthOrHeight` 0; 1 matches the height of 1920 instead, values
// between blend the two), and its height follows the screen's aspect.
//  - ScreenSpaceCamera (the default): the canvas lies over the main camera's view in world
//    space, so interface positions are world positions (a piece flying from the board to a
//    counter of the top bar); it is sorted among world renderers by sorting layer and order (a
//    board background at -100 behind bubbles at -90, a layer at 0 above both, renderers of a
//    dialog shifted past its canvas's order).
//  - ScreenSpaceOverlay: its world space is the screen in pixels; drawn after everything else.
//  - WorldSpace: placed and sized by its own rectangle in world units, sorted like the first.
//
// A nested canvas draws with its parent canvas unless it overrides sorting, in which case it is
// drawn and hit-tested as a canvas of its own with its own sorting order. The screen fit is
// applied in every layout pass (before input and drawing).

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class RectTransform;
class World;

class Canvas : public Component {
 public:
  static constexpr ComponentRoles::Bits kRole = ComponentRoles::kCanvas;  // looked up without casts
  using RoleClass = Canvas;

  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
  static constexpr Vec2 kReferenceResolution{1080.f, 1920.f};  // canvas units

  void Awake() override;

  RenderMode renderMode() const { return renderMode_; }
  void SetRenderMode(RenderMode mode) { renderMode_ = mode; }
  bool overrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool v) { overrideSorting_ = v; }
  int sortingOrder() const { return sortingOrder_; }
  /// Takes effect on the next frame's drawing and hit testing.
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  int sortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(int layer) { sortingLayer_ = layer; }
  Vec2 referenceResolution() const { return reference_; }
  void SetReferenceResolution(Vec2 r);
  float matchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float m) { match_ = m < 0 ? 0 : m > 1 ? 1 : m; }

  bool isRootCanvas() const;
  Canvas* rootCanvas();
  /// The canvas whose order this one draws with: itself when it is a root or overrides sorting.
  Canvas* sortingCanvas();
  int effectiveSortingOrder();
  int effectiveSortingLayer();
  /// True when drawn after every world object (its sorting root is an overlay canvas).
  bool isOverlay();

  /// Screen pixels per canvas unit of a root screen-space canvas (1 for world space).
  float scaleFactor() const;
  /// A screen point in this canvas's world space, and back.
  Vec2 ScreenToCanvasWorld(Vec2 screen);
  Vec2 CanvasWorldToScreen(Vec2 world);
  /// For a root screen-space canvas: sizes and places its rectangle over the screen.
  void FitToScreen();

  /// Lays out every interface rectangle of the world now: screen fit of root canvases,
  /// rectangles from their parents, layout groups, top-down.
  static void ForceUpdateCanvases(World& world);

 private:
  RenderMode renderMode_ = RenderMode::ScreenSpaceCamera;
  bool overrideSorting_ = false;
  int sortingOrder_ = 0;
  int sortingLayer_ = 0;
  Vec2 reference_ = kReferenceResolution;
  float match_ = 0.f;
};

}  // namespace engine
