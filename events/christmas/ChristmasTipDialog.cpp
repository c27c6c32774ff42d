#include "events/christmas/ChristmasTipDialog.h"

#include "engine/GameObject.h"
#include "map/MapLayer.h"

namespace bubble {

ChristmasTipDialog* ChristmasTipDialog::Show(MapLayer* mapLayer) {
  ChristmasTipDialog* dialog = ShowDialog<ChristmasTipDialog>();
  if (!dialog) return nullptr;
  dialog->currentMap = mapLayer;
  dialog->InitText(kMessageKey);
  return dialog;
}

void ChristmasTipDialog::OnShow() {
  NormalTipDialog::OnShow();
  ReleaseControl();
}

void ChristmasTipDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick() || !CanClickButton()) return;
  // The base closes on both buttons.
  NormalTipDialog::OnClick(go);
  if (go->name() == "btn_ok") GetControl();
}

}  // namespace bubble
