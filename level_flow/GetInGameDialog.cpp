#include "level_flow/GetInGameDialog.h"

#include <algorithm>
#include <string>

#include "core/prefs/PrefsHelper.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "services/ads/GameAdsController.h"
#include "ui/layers/LayerDef.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

void GetInGameDialog::OnShow() {
  Dialog::OnShow();
  mLeaving = false;
  PrefsHelper& progress = PrefsHelper::Instance();
  const int order = progress.GetCurrentLevelId();
  TextLocalizer::ApplyFormat(title.get(), "GetInGame_LevelNumber", {std::to_string(order % PrefsHelper::ChallengeLevelStartID + 1)});
  TextLocalizer::Apply(description.get(), "GetInGame_Description");
  const int lit = std::clamp(progress.GetLevelStarsNum(order), 0, static_cast<int>(stars.size()));
  for (int i = 0; i < static_cast<int>(stars.size()); ++i)
    if (engine::GameObject* star = stars[static_cast<std::size_t>(i)].get())
      if (engine::GameObject* on = star->Find("On")) on->SetActive(i < lit);
}

void GetInGameDialog::OnClick(engine::GameObject* go) {
  Dialog::OnClick(go);
  if (!go || !CanClick() || mLeaving) return;
  if (go->name() == "Play") {
    mLeaving = true;
    Dismiss();
    if (GameAdsController* ads = GameAdsController::Instance()) ads->ShowBanner();
    PushLayer(LayerDef::LAYER_GAME);
  } else if (go->name() == "Close") {
    mLeaving = true;
    Dismiss();
  }
}

}  // namespace bubble
