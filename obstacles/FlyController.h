#pragma once
// The flight of a winged bubble that a drop cut off: the board adds one to each winged bubble of
// the drop (GameView::FindWingsObstacles). From its first frame the bubble falls for a moment,
// the beetle flaps ("butterfly1", then "butterfly2" as the fall stops), the bubble flies to a free
// cell of the board (GameView::GetRandomEndPos) in 2 s and lands there ("butterfly3"): its
// obstacles' early reactions take the wings off and it takes the cell for good.
//
// Each first trigger of the beetle's animation relay plays the round's capped "wings_fly".
//
// The board's round waits on round.flyEndFlag while flights are under way
// (obstacles.flyingCount); a flight also counts as over when its bubble goes before it lands,
// so a lost bubble never holds the round.
//
// Ownership: a component of the bubble's object, kept after the landing (then idle); its timers
// and tween die with the bubble.

#include "board/Vector2Int.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Tween.h"

namespace bubble {

class Bubble;
class GameView;
class WingsObstacle;

class FlyController : public engine::Component {
 public:
  /// Seconds of fall before the first flap, then before the flight.
  static constexpr float kFirstFlapSeconds = 0.2f;
  static constexpr float kFallSeconds = 0.5f;
  /// Seconds of the flight to the landing cell.
  static constexpr float kFlightSeconds = 2.0f;

  /// Stores the board, the bubble and its wings (which must be the bubble's WingsObstacle) and
  /// joins the beetle's relay; the flight counts as under way from here.
  void InitParam(GameView* gameView, Bubble* bubble, WingsObstacle* wings);
  void Start() override;
  void OnDestroy() override;
  /// A flap of the beetle: the capped "wings_fly".
  void OnBubbleFly();
  /// The landing: the wings come off and the bubble takes its cell.
  void MoveEnd();
  /// Between InitParam and the landing (or the bubble's end).
  bool IsFlying() const { return flying_; }

  engine::Handle<GameView> mGameView;
  engine::Handle<Bubble> mBubble;
  engine::Handle<WingsObstacle> wingsObstacle;
  Vector2Int endPosRowCol{-1, -1};  // x = row, y = column
  engine::Vec2 endPos{};

 private:
  void Fly();
  /// The flight is over (landed or lost): the board's count goes down once.
  void Finish();

  bool flying_ = false;
  engine::Tween move_;
};

}  // namespace bubble
