#pragma once
// Playing a lost or paused level again from the failure screen or the pause menu, and the
// records of the pause menu's restart that the quit and restart confirmations share.
//
// The replay runs as a routine of the dialog that asked for it, which has already dismissed
// itself (routines keep running while their owner is inactive). Main thread only.

#include "engine/Object.h"
#include "engine/Routine.h"

namespace bubble {

class Dialog;
class GameView;

class LevelReplay {
 public:
  /// Seconds between the press and the replay.
  static constexpr double kDelaySeconds = 0.1;

  /// Starts the replay of `levelOrder` as a routine of `owner`: after kDelaySeconds, with
  /// `viaLoading` the loading layer "LoadGame" is pushed (it pushes "Game" again); otherwise the
  /// board is cleared, the level is played on it again (which gives back its continue video) and
  /// the level banner "GameInfoDialog" is pushed.
  static void Start(Dialog& owner, engine::Handle<GameView> board, int levelOrder, bool viaLoading);

  /// The records of "Restart" in the pause menu's confirmations: on a challenge level the
  /// challenge replay statistic; on a normal level the failure count, the end of the winning
  /// streak and the replay statistic; then the level's replay result (on a Christmas level its
  /// own event, else the result event with the replay way "菜单界面重开").
  static void RecordMenuReplay(int levelOrder, int levelId);

 private:
  static engine::Routine Run(Dialog& owner, engine::Handle<GameView> board, int levelOrder, bool viaLoading);
};

}  // namespace bubble
