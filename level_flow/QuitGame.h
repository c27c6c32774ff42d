#pragma once
// The confirmation to leave a level ("QuitGameDialog"), pushed by the in-level settings dialog's
// "Home". It warns of what leaving costs (the winning streak, a boss run, rescued animals);
// "Home" counts the abandoned level as a failure, ends the winning streak and goes back to
// "Map", "Restart" plays the level again (hidden on boss levels), "Exit" returns to the level.
// "Home" and "Restart" first give the interstitial its chance; "Exit" never shows an advert.
//
// One action per tap: a click closes the dialog's gate, so a second tap while an interstitial
// shows does nothing.
//
// A dialog from the template "Layers/Prefab/Dialogs/QuitGameDialog". Main thread only.

#include <optional>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
}

namespace bubble {

class GameView;

class QuitGame : public Dialog {
 public:
  static constexpr std::string_view PATH = "QuitGameDialog";

  engine::Handle<GameView> gameView;
  // --- set in the template ---
  engine::Handle<engine::Text> dialogTitle;
  engine::Handle<engine::Text> description;
  /// The warning line.
  engine::Handle<engine::Text> hpDescription;
  engine::Handle<engine::GameObject> restartBtn;
  /// On: a replay goes through the loading layer instead of replaying in place.
  bool state = false;

  engine::Handle<engine::GameObject> button;
  int levelOrder = 0;
  int currentLevel = 0;

  void OnShow() override;
  /// Remembers the button; "Exit" acts at once, the others after the interstitial chance.
  void OnClick(engine::GameObject* go) override;
  /// The action of the remembered button: "Home", "Restart" or "Exit".
  void OnClickAfterAD();
  void InitText();

  /// The warning of leaving or restarting the level on `board`, the first that holds: the
  /// winning-streak buff, a boss level (only with `bossCase`), animals rescued (with their count);
  /// none when nothing would be lost.
  static std::optional<std::string> Warning(const GameView* board, bool bossCase);
  /// Shows the warning in `line`, or hides the line when there is none.
  static void ShowWarning(engine::Text* line, const std::optional<std::string>& warning);
};

}  // namespace bubble
