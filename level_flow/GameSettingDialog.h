#pragma once
// The settings dialog opened during a level (layer "GameSettingDialog"): the settings dialog
// with three buttons of its own, home (the confirmation to leave the level), restart (the
// confirmation to play again, hidden in boss levels) and resume. A guard lets one click act at a
// time: it opens when the dialog shows and after any click that closes nothing.

#include <string_view>

#include "engine/Object.h"
#include "ui/dialogs/SettingDialog.h"

namespace bubble {

class GameView;

class GameSettingDialog : public SettingDialog {
 public:
  static constexpr std::string_view PATH = "GameSettingDialog";

  static GameSettingDialog* Show() { return ShowDialog<GameSettingDialog>(); }

  /// The board, found when the dialog shows.
  engine::Handle<GameView> gameView;
  /// Set in the template: the restart button.
  engine::Handle<engine::GameObject> restartBtn;

  void OnShow() override;
  void OnClick(engine::GameObject* go) override;

  /// The restart button shows except in a boss level.
  void InitButtons();
};

}  // namespace bubble
