#include "level_flow/QuitGame.h"

#include "engine/GameObject.h"
#include "ui/layers/LayerDef.h"

namespace bubble {

void QuitGame::OnShow() {
  Dialog::OnShow();
  mLeaving = false;
}

void QuitGame::OnClick(engine::GameObject* go) {
  Dialog::OnClick(go);
  if (!go || !CanClick() || mLeaving) return;
  if (go->name() == "Yes") {
    mLeaving = true;
    Dismiss();
    PushLayer(LayerDef::LAYER_MAP);
  } else if (go->name() == "No") {
    Dismiss();
  }
}

}  // namespace bubble
