#pragma once
// The level banner "GameInfoDialog": pushed each time a level begins (by the game layer when it
// shows, except on boss levels, and by the replay routines). It shows the level's goal and, for
// a hard level, its pass rate, and closes itself kShowSeconds after it shows. The board's level
// start waits for IsInfoShowFinish before the launcher's guides begin.
//
// A scene dialog made from the template "Layers/Prefab/Dialogs/GameInfoDialog" and known to the
// stack by name; its widgets are set by the template. The level shown is the stored current
// level. Main thread only.
//
// The banner closes only itself: a dialog opened above it meanwhile (the level's obstacle guide)
// stays, and a close that the stack refuses while a layer animates is retried every frame, so
// the level start never waits on a banner that cannot go.

#include <array>
#include <memory>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/layers/Dialog.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace bubble {

class GameInfoDialog : public Dialog {
 public:
  /// Seconds of game time from the banner's show to its close.
  static constexpr double kShowSeconds = 2.0;
  /// The goal pictures: normal and Christmas levels, animal levels.
  enum GoalPicture { kBubblesGoal = 0, kAnimalsGoal = 1, kGoalPictures = 2 };

  // --- set by the template ---
  /// The banner's panel.
  engine::Handle<engine::GameObject> body;
  /// The goal picture, shown at the native size of its sprite.
  engine::Handle<engine::Image> image;
  std::array<std::shared_ptr<engine::Sprite>, kGoalPictures> sprites;
  engine::Handle<engine::Text> target;
  engine::Handle<engine::GameObject> hardTag;
  engine::Handle<engine::Text> passRateText, hardText;

  /// True when no banner is showing: false exactly from a banner's show to its hide.
  static bool IsInfoShowFinish() { return infoShowFinished; }

  /// Plays "difficulty" (not the dialog's opening sound), fills the content, shows the panel and
  /// starts the close.
  void OnShow() override;
  /// Hides the panel, puts it back in place and reports the banner gone.
  void OnHide() override;
  void OnDestroy() override;
  ~GameInfoDialog() override;

 private:
  void InitContent();
  engine::Routine CloseLater();

  static inline bool infoShowFinished = true;
  bool mShowing = false;
  engine::RoutineHandle mCloser;
};

}  // namespace bubble
