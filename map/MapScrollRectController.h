#pragma once
// The world map's scroll view: it keeps at most three sections (MapPart) in the content, moving
// the one farthest from the view to the place newly needed as the player scrolls, limits the
// view to a little past the last level of the grade (46 levels) that holds the highest unlocked
// level, and hides the map's side buttons while the view scrolls fast.
//
// Heights are canvas units measured up from the content's bottom; the normalised position runs
// from 0 (content bottom at the viewport bottom) to 1 (content top at the viewport top). Section
// p stands at B + p × S, B = bottomOffset, S = 3894 − mapPartOffset. Order k belongs to section
// k / 31 at node k mod 31, at height y(k) = B + (k / 31) × S + h(k mod 31), h read from a live
// section's node.
//
// A component on the scroll view's object (with its ScrollRect), set up by the scene before it
// wakes. Its per-frame work runs in the late update, after the scroll view has moved; routines
// and tweens it starts are its own and end with it. Nothing runs while the view is inactive (an
// event map shown). Main thread only.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace engine

namespace bubble {

class MapLayer;
class MapPart;

class MapScrollRectController : public engine::Component {
 public:
  /// Levels of one grade; the view ends a little past the grade that holds the newest level.
  static constexpr int kGradeLevels = 46;
  /// Content above the last level, canvas units.
  static constexpr float kContentTopMargin = 600.f;
  /// The end picture stands this far above the grade's last node.
  static constexpr float kEndImageAbove = 200.f;
  /// The view may go this many nodes past the grade's last level.
  static constexpr int kNodesPastGrade = 3;
  static constexpr int kMaxLiveParts = 3;
  /// Seconds of the animated move of GoToLevel.
  static constexpr double kGoToSeconds = 1.5;
  /// The vertical speed given to a view at or past its edge, canvas units per second.
  static constexpr float kEdgeSpeed = 10.f;

  // --- set in the scene ---
  float m_ShowButtonsVelocity = 10.f;
  /// The highest section id that may be placed.
  int m_PartCount = 0;
  /// The template of one section.
  std::string m_MapPartTemplate;
  engine::Handle<engine::RectTransform> m_Content;
  engine::Handle<MapLayer> m_MapLayer;
  float bottomOffset = 0.f;
  float mapPartOffset = 255.f;

  // --- state ---
  engine::Handle<engine::ScrollRect> mMapScrollRect;
  float mLastPosition = -1.f;
  int mLastPartId = -1;
  std::vector<engine::Handle<MapPart>> mMapParts;
  float mContentHeight = -1.f;
  float mViewPortHeight = -1.f;
  bool isScrolling = false;
  float scrollOffset = 0.002f;
  float limitValue = 1.f;

  void Awake() override;
  void LateUpdate() override;

  /// Puts node `levelId` (a world-map order) in the middle of the viewport, within 0 and the
  /// limit; `state` animates the move over 1.5 s.
  void GoToLevel(int levelId, bool state);
  /// One frame later: the content's height from the level count.
  engine::Routine InitContentHeight();
  /// One frame later: the limit and the end picture for a grade that ends at level count `level`.
  engine::Routine InitLimitValueDelay(int level);
  /// The normalised position at which the view's top edge reaches the top of node m − 1.
  float GetEndEdgeValue(int levelId) const;
  /// The end picture's height for a grade of n levels: 200 above its last node.
  float GetEndImagePositionY(int levelId) const;
  /// The screen's height in canvas units of a 1080-wide screen.
  static float GetScreenRealHeight();
  /// Sets the normalised position (the animated move's step).
  void ChangeScrollRect(float value);
  /// Places the sections around the middle of the view when its section changed.
  void ManageMapPart();
  /// Places section `id` (ignored outside 0..m_PartCount or when it is live already).
  void AddMapPart(int id, int currentId);
  /// A new section while fewer than three live, else the first live one more than one section
  /// away from `currentId`; null when there is none.
  MapPart* GetMapPart(int currentId);
  /// Holds the view at or below the limit.
  void FixPos();

  /// S: the distance between two sections.
  float Stride() const;
  /// y(k) for order k.
  float LevelHeight(int order) const;
  /// The content's height (its rectangle's).
  float ContentHeight() const;
  /// The live sections, in content order.
  std::vector<MapPart*> LiveParts() const;

 private:
  float NodeHeight(int node) const;
  void SortParts();
};

}  // namespace bubble
