#pragma once
// The confirmation to play a level again ("RestartGameDialog"), pushed by the in-level settings
// dialog's "Restart". It warns as the quit confirmation does (without the boss case); "Restart"
// counts the failure, ends the winning streak and plays the level again on its board after the
// interstitial chance, "Exit" returns to the level without an advert.
//
// One action per tap, as the quit confirmation.
//
// A dialog from the template "Layers/Prefab/Dialogs/RestartGameDialog". Main thread only.

#include <string_view>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
}

namespace bubble {

class GameView;

class RestartGame : public Dialog {
 public:
  static constexpr std::string_view PATH = "RestartGameDialog";

  engine::Handle<GameView> gameView;
  // --- set in the template ---
  engine::Handle<engine::Text> dialogTitle;
  engine::Handle<engine::Text> description;
  engine::Handle<engine::Text> hpDescription;

  engine::Handle<engine::GameObject> button;
  int levelOrder = 0;
  int currentLevel = 0;

  void OnShow() override;
  /// Remembers the button; "Exit" acts at once, "Restart" after the interstitial chance.
  void OnClick(engine::GameObject* go) override;
  void OnClickAfterAD();
  void InitText();
};

}  // namespace bubble
