#pragma once
// What becomes of a shot on the grid, in the plain form the board plays by for now: the straight
// path with wall bounces and where it lands, the colour group it pops, the drop of whatever no
// longer hangs from the top row, and the recolouring of the launcher to the colours left.
//
// interim: the shot flight, the landing and match resolution, and the drop and recolouring of
// the board (BubbleMovement, GameView::BubbleDrop, GameView::ChangeBubbleColor) replace this;
// obstacles, clouds, winged bubbles and ring-by-ring pops are not handled here.
//
// Everything works on the grid's cells; no physics query is made. Calls take effect at once.

#include <vector>

#include "board/Vector2Int.h"
#include "engine/Math.h"

namespace bubble {

class Bubble;
class GameView;

class ShotResolution {
 public:
  /// A group of at least this many, the shot included, pops.
  static constexpr int kMatchCount = 3;
  /// Shot and bubble touch when their centres come this close, in bubble radii.
  static constexpr float kHitDistanceInRadii = 1.6f;
  /// Length of one step of the path search, in bubble radii.
  static constexpr float kStepInRadii = 0.25f;
  /// Steps after which a path search gives up (about 30 screen heights of travel).
  static constexpr int kMaxSteps = 4000;

  /// The path of a shot and its landing cell (x = column, y = row).
  struct Path {
    std::vector<engine::Vec2> points;  // the start, each bounce, the stop
    Vector2Int cell{-1, -1};
    bool landed = false;  // false: no free cell was found near the stop
  };

  /// The path of a shot fired from `origin` in `direction` (pointing up) over the grid as it is.
  static Path Predict(const GameView& view, engine::Vec2 origin, engine::Vec2 direction);
  /// The free cell nearest to `point`, preferring cells that would hang (row 0 or a neighbour).
  static bool FindLandingCell(const GameView& view, engine::Vec2 point, Vector2Int& cell);
  /// The bubbles joined to a cell through bubbles sharing a colour with `colorMask`, the cell's
  /// own bubble excluded.
  static std::vector<Bubble*> FindMatch(const GameView& view, Vector2Int cell, int colorMask);
  /// Stores the shot in its cell, pops its group when it is large enough (scoring it) and ends
  /// the shot's work with GameView::BubbleStop.
  static void Land(GameView& view, Bubble* shot, Vector2Int cell);
  /// Takes every bubble that no longer hangs from row 0 off the board, scores 100 each and sets
  /// `flyEndFlag` (no winged bubbles fly).
  static void DropUnattached(GameView& view);
  /// Gives the launcher's bubbles whose colours left the board colours that are still staged.
  static void RecolourLauncher(GameView& view);
};

}  // namespace bubble
