#include "level_flow/QuitGame.h"

#include "engine/GameObject.h"
#include "services/ads/GameAdsController.h"
#include "ui/LayerDef.h"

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
    engine::Handle<QuitGame> self(this);
    auto toMap = [self] {
      if (QuitGame* dialog = self.get()) dialog->PushLayer(LayerDef::LAYER_MAP);
    };
    if (GameAdsController* ads = GameAdsController::Instance()) ads->OnGameFinish(toMap);
    else toMap();
  } else if (go->name() == "No") {
    Dismiss();
  }
}

}  // namespace bubble
