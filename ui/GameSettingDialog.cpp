/*
 * Turns clicks on named buttons into layer changes, with mLeaving letting one Home click through
 * per showing.
 */
#include "ui/GameSettingDialog.h"

#include "engine/GameObject.h"
#include "ui/LayerDef.h"

namespace bubble {

void GameSettingDialog::OnShow() {
  Dialog::OnShow();
  mLeaving = false;
}

void GameSettingDialog::OnClick(engine::GameObject* go) {
  Dialog::OnClick(go);
  if (!go || !CanClick() || mLeaving) return;
  if (go->name() == "Continue") {
    Dismiss();
  } else if (go->name() == "Home") {
    // Set before leaving, so a second click cannot push the map twice.
    mLeaving = true;
    Dismiss();
    PushLayer(LayerDef::LAYER_MAP);
  }
}

}  // namespace bubble
