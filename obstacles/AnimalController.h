#pragma once
// A released animal: made from "Layers/Prefab/Template/Animal" under a free holder slot of the
// board's animal panel, it starts on its bubble, counts at once (GameView::AddAnimalCount), hides
// the cage and flies to its slot in `animalDropTime` (easing out), then sits: a seated loop with
// now and then an extra (after 1 loop never, after 2 to 4 on a coin toss, after 5 always), and
// the win loop at the level's win.
//
// The round waits on its flight (GameView::AnimalsMoveStart/End): an animal that is not the last
// lets the round go on at its flight's event; the last of the rescue (`saveAll`) holds it until
// it sits. A flight whose clip lacks the event frees the round when it lands, and an animal gone
// before that frees it when it goes, so no flight holds the round for ever.
//
// Ownership: a component on the root of the animal's object, which lives under its slot until
// the next play of an animal level on the same board (GameView::InitAnimalsInfo). Both skeletons
// are children of it, held by handle; the board by handle.

#include "core/resources/SkeletonPropertyNames.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SkeletonAnimation.h"

namespace bubble {

class BubbleObstacle;
class GameView;

class AnimalController : public engine::Component {
 public:
  static constexpr const char* kTemplate = "Layers/Prefab/Template/Animal";
  /// Flight time when the template sets none, seconds.
  static constexpr float kDefaultDropTime = 2.5f;
  /// Seated loops after which the extra may come (on a coin toss) and must come.
  static constexpr int kFirstMaybeExtra = 2;
  static constexpr int kSureExtra = 5;
  /// Longest pause before the win loop starts, seconds.
  static constexpr float kWinDelayMax = 0.5f;

  /// Releases the obstacle's animal on the board: counts it, hides the cage and launches the
  /// flight. With no free holder slot it is counted and the cage hidden, but nothing flies.
  /// Null when nothing flies (no board, no slot, no template).
  static AnimalController* CreateAnimal(GameView* board, BubbleObstacle* obstacle);
  /// Counts the release, hides the cage, prepares both skeletons (hidden until their first
  /// animation starts) and launches the flight on the next frame.
  void InitParam(GameView* board, BubbleObstacle* obstacle);
  /// The flight arrived: the animal sits.
  void MoveEnd();
  /// The flight skeleton's events: the flight event lets the round go on (unless `saveAll`).
  void HandleEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event);
  /// The seated cycle, at each completed animation of the seated skeleton.
  void OnIdleComplete(engine::TrackEntry& entry);
  /// Starts the win loop after a short random pause.
  void Win();
  void OnDestroy() override;

  engine::Handle<GameView> mGameView;
  engine::Handle<engine::SkeletonAnimation> skeletonAnimationFly, skeletonAnimationIdle;
  float animalDropTime = kDefaultDropTime;
  SkeletonPropertyNames flyNames;    // [0] the flight, its event [0] frees the round
  SkeletonPropertyNames underNames;  // [0] the seated loop, [1] the extra, [2] the win loop
  bool saveAll = false;
  int count = 0;

 private:
  engine::Routine Launch();
  engine::Routine OnWin();
  /// The round may go on: the board's count goes down, once.
  void FreeRound();
  void Unsubscribe();
  bool holdsRound_ = false;
  int eventListener_ = 0;
  int idleListener_ = 0;
};

}  // namespace bubble
