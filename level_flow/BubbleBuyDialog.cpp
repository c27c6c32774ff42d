#include "level_flow/BubbleBuyDialog.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "ui/layers/LayerDef.h"
#include "ui/layers/LayerDef.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

void BubbleBuyDialog::OnShow() {
  Dialog::OnShow();
  mLeaving = false;
  TextLocalizer::Apply(info.get(), TitleKey());
}

bool BubbleBuyDialog::HandleMessage(const Message& msg) {
  mOffer = msg;
  return true;
}

void BubbleBuyDialog::OnClick(engine::GameObject* go) {
  Dialog::OnClick(go);
  if (!go || !CanClick() || mLeaving || go->name() != "GiveUp") return;
  mLeaving = true;
  Dismiss();
  PushLayer(LayerDef::LAYER_MAP);
}

}  // namespace bubble
