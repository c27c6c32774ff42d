#pragma once
// A side button of the map that slides off its edge of the screen while the map scrolls fast
// and comes back when it slows (MapLayer::HideMapButton and ShowMapButton).
//
// A component on the button. It measures its slide when it starts (its width plus 20 canvas
// units, in world units through the main camera and canvas) and takes its resting place 0.2 s
// later, once the layout has settled. Slides are tweens of the button at 10 world units per
// second; a new slide stops the running one. Main thread only.

#include "engine/Component.h"
#include "engine/Math.h"

namespace bubble {

class MapButton : public engine::Component {
 public:
  enum class OrientationType { Right = 0, Left = 1 };

  /// Canvas units added to the button's width for its slide.
  static constexpr float kSlideMargin = 20.f;
  /// World units per second of a slide.
  static constexpr double kSlideSpeed = 10.0;
  /// Seconds after the start before the resting place is taken.
  static constexpr double kRestDelay = 0.2;
  /// Half the screen height in world units when the scene has no main camera.
  static constexpr float kDefaultOrthographicSize = 9.6f;

  // --- set in the scene ---
  OrientationType m_Orientation = OrientationType::Right;
  /// Extra slide of a left button, world units.
  float offset = 0.f;

  float mMoveDist = 0.f;
  engine::Vec2 mStartPosition;
  bool isHide = false;

  void Start() override;
  /// Slides off its edge (nothing when already hidden).
  void Hide();
  /// Slides back to its resting place (nothing when shown).
  void Show();
  /// Takes the current world position as the resting place.
  void GetStartPositionDelay();

 private:
  bool mHasStart = false;
};

}  // namespace bubble
