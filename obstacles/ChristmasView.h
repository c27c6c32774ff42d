#pragma once
// The Christmas scene of a special Christmas level: Santa ("Christmas_Santa", with his
// SantaMovement), and the sled and run reindeer that stay hidden until the win. At the win Santa
// and the board's reindeer each report in (StartRun); once both have, Santa, the sled and the
// reindeer play their run, and its end lets the level's finale go on
// (GameView::SetChristmasViewFlag(false)). The end is Santa's clip's relay event, or, should the
// clip never call it, the clip's length after the run began.
//
// Ownership: a component on the root of the Christmas view's template, made by the board under
// its root for each special Christmas level; the board and the animators are held by handle.

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Animator;
}

namespace bubble {

class GameView;
class SantaMovement;

class ChristmasView : public engine::Component {
 public:
  /// StartRun's reports: the run reindeer is in; Santa is in and runs left or right.
  static constexpr int kRunReindeerIn = 1;
  static constexpr int kRunSantaLeft = 2;
  static constexpr int kRunSantaRight = 3;
  static constexpr const char* kSantaObject = "Christmas_Santa";
  static constexpr const char* kSantaRunLeft = "Christmas_Santa_run_Left";
  static constexpr const char* kSantaRunRight = "Christmas_Santa_run_Right";
  static constexpr const char* kSledRun = "Christmas_Sled_run";
  static constexpr const char* kReindeerRun = "Christmas_Reindeer_run";

  void Start() override;
  /// One side is in for the run (kRun...); the run plays once both are.
  void StartRun(int type);
  /// The run is over: both reports forgotten and the board's finale goes on (once per run).
  void OnRunEnd();
  /// Santa's movement on the child "Christmas_Santa"; null when the template lacks it.
  SantaMovement* santaMovement() const;

  engine::Handle<engine::Animator> santa, sled, reindeer;  // template values
  engine::Handle<GameView> gameView;
  bool reindeerFinish = false;
  bool santaFinish = false;
  std::string santaAnim;

 private:
  static constexpr const char* kRunEndTimer = "ChristmasRunEnd";
  void PlayRun();
  bool running_ = false;
};

}  // namespace bubble
