#pragma once
// Santa on a special Christmas level: he walks left and right along the bottom of the board,
// following the reindeer's column within bounds that keep `moveRange` columns free at each side,
// and turns to face the way he walks. At the win he goes to the middle of the Christmas view and
// starts its run, facing the side he came from.
//
// `current` is the world x Santa follows; his object's own world x is `current` - kSledOffset
// (the sled's length). `dir` is the facing: 0 natural (to the left), 180 mirrored (to the right).
//
// Ownership: a component of the object "Christmas_Santa" inside the Christmas view; the board is
// held by handle.

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace bubble {

class ChristmasView;
class GameView;

class SantaMovement : public engine::Component {
 public:
  /// Santa's walking speed and his speed to the run's start, world units per second.
  static constexpr float kMoveSpeed = 5.f;
  static constexpr float kRunSpeed = 10.f;
  /// World x between the place Santa follows and his object.
  static constexpr float kSledOffset = 2.5f;
  /// Columns kept free at each side when the template sets none.
  static constexpr int kDefaultMoveRange = 2;
  static constexpr float kFacingNatural = 0.f;
  static constexpr float kFacingMirrored = 180.f;

  /// The bounds of `current` (world x); logs them.
  void SetSantaPosLimit(float min, float max);
  /// Puts Santa at once where he follows world x `x`.
  void SetInitPos(float x);
  /// Follows the reindeer to world x `next` (clamped to the bounds); a step shorter than one row
  /// distance is skipped.
  void Move(float next);
  /// Goes to the view's origin facing by his side, then reports to the view's run.
  void MoveToRun(ChristmasView* view);

  float current = 0.f;
  int moveRange = kDefaultMoveRange;  // template value
  float minBorder = 0.f;
  float maxBorder = 0.f;
  float dir = kFacingNatural;
  engine::Handle<GameView> gameView;
  engine::Handle<engine::GameObject> rotateObj;  // template: the object mirrored to turn Santa

 private:
  void Face(bool mirrored);
  void FollowOwnPosition();
};

}  // namespace bubble
