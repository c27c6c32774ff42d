/*
 * Adds level-only buttons to the base settings dialog and routes each click by the name of the
 * clicked object. OnShow looks the board up again and sets the restart button's visibility.
 * OnClick closes the gate before the base class handles the click, then either dismisses the
 * dialog or reopens the gate.
 */
#include "level_flow/GameSettingDialog.h"

#include "board/GameView.h"
#include "board/LevelFlowHooks.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "ui/layers/LayerDef.h"

namespace bubble {

void GameSettingDialog::OnShow() {
  SettingDialog::OnShow();
  // Home, Restart and Resume leave the gate closed, so a dialog shown again would ignore every
  // click without this.
  ReleaseControl();
  gameView = world().FindObjectOfType<GameView>();
  InitButtons();
}

void GameSettingDialog::InitButtons() {
  if (engine::GameObject* restart = restartBtn.get()) restart->SetActive(!LevelFlowHooks::Shared().isBossLevel());
}

void GameSettingDialog::OnClick(engine::GameObject* go) {
  if (!CanClick() || !CanClickButton()) return;
  GetControl();
  SettingDialog::OnClick(go);
  // Each push follows the dismissal, so the stack holds it until this dialog has left.
  const std::string& name = go->name();
  if (name == "Home") {
    Dismiss();
    PushLayer(LayerDef::LAYER_QUITGAMEDIALOG);
  } else if (name == "Restart") {
    Dismiss();
    PushLayer(LayerDef::LAYER_RESTARTGAMEDIALOG);
  } else if (name == "Resume") {
    Dismiss();
  } else {
    ReleaseControl();
  }
}

}  // namespace bubble
