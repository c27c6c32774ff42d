#pragma once
// The failure screen "FailedDialog": opens after the player declined a continue offer and the
// interstitial chance has passed. Showing it counts and records the failure; "Restart" plays
// the level again, "Exit" goes back to "Map", "Skill" opens the skill-bubble shop above it.
// Every button first gives the interstitial its chance.
//
// One action per tap: a click closes the dialog's gate until the action's end (or until the
// dialog is the top layer again), so a second tap while an interstitial shows does nothing.
//
// A dialog from the template "Layers/Prefab/Dialogs/FailedDialog". Main thread only.

#include <string_view>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
}

namespace bubble {

class GameView;

class FailedDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "FailedDialog";
  /// The highest skill-bubble grade.
  static constexpr int kMaxSkillGrade = 3;

  engine::Handle<GameView> gameView;
  int currentLevel = 0;
  int levelOrder = 0;

  // --- set in the template ---
  /// The hint towards the skill-bubble shop, with its text `skillDescription`.
  engine::Handle<engine::GameObject> skillTips;
  /// The plain failure text.
  engine::Handle<engine::Text> description;
  engine::Handle<engine::Text> skillDescription;
  /// On: a replay goes through the loading layer instead of replaying in place.
  bool state = false;

  /// The button whose action waits for the interstitial.
  engine::Handle<engine::GameObject> button;

  void OnShow() override;
  void OnTranslucentShow() override;
  /// Remembers the button and runs its action after the interstitial chance.
  void OnClick(engine::GameObject* go) override;
  /// The action of the remembered button: "Restart", "Exit" or "Skill".
  void OnClickAfterAD();

  /// The board, the level and the skill hint.
  void InitParam();
  void UpdateLanguageText();
};

}  // namespace bubble
