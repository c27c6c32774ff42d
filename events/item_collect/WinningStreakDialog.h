#pragma once
// The winning streak's screen: its title and description, the three stages of the buff with a
// marker on the current one (the others faded), and the time left of the event, counted down
// every second. "Exit" closes it.
//
// Made from the template "Layers/Prefab/Dialogs/WinningStreakDialog" by Show and destroyed when
// it closes. Main thread only.

#include <array>
#include <string_view>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
}

namespace bubble {

class WinningStreakDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "WinningStreakDialog";
  static constexpr int kStages = 3;
  static constexpr float kFadedAlpha = 0.2f;

  // --- set in the template ---
  engine::Handle<engine::Text> title, description, descriptionTime;
  /// The marker of the current stage.
  engine::Handle<engine::GameObject> foxPos;
  /// The stages' anchors and their groups.
  std::array<engine::Handle<engine::GameObject>, kStages> posObj, groups;

  /// Opens the dialog; null (logged) without a layer stack.
  static WinningStreakDialog* Show();

  /// Fills the texts, the stage and the countdown.
  void OnShow() override;
  /// "Exit" closes the dialog.
  void OnClick(engine::GameObject* go) override;

 private:
  void ShowStage(int stage);
};

}  // namespace bubble
