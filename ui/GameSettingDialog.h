#pragma once
// The in-level pause dialog "GameSettingDialog", pushed by the game layer's pause button.
// interim: "Continue" closes it and "Home" leaves the level for "Map"; the sound switches, the
// restart and the quit confirmation come with the settings dialog work.
//
// A scene dialog. Main thread only.

#include "ui/Dialog.h"

namespace bubble {

class GameSettingDialog : public Dialog {
 public:
  void OnClick(engine::GameObject* go) override;

 private:
  void OnShow() override;
  bool mLeaving = false;
};

}  // namespace bubble
