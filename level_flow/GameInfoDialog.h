#pragma once
// The level's info banner "GameInfoDialog", pushed by the game layer after a normal level
// starts; the play flow waits until it is gone before the first shot.
// interim: a banner with the level number that closes itself after kShowSeconds or on a tap;
// the level's targets, its boosters and its animations come with the level entry work.
//
// A scene dialog; `info` is its text, set in the scene. Main thread only.

#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
}

namespace bubble {

class GameInfoDialog : public Dialog {
 public:
  /// Seconds of game time the banner stays before it closes itself.
  static constexpr double kShowSeconds = 1.2;

  engine::Handle<engine::Text> info;

  /// True when no info banner is showing.
  static bool IsInfoShowFinish() { return !sShowing; }

  void OnShow() override;
  void OnHide() override;
  void OnDestroy() override;
  /// Any tap on the banner closes it.
  void OnClick(engine::GameObject* go) override;

 private:
  engine::Routine CloseLater();

  static inline bool sShowing = false;
  engine::RoutineHandle mCloser;
};

}  // namespace bubble
