#include "events/christmas/ChristmasTipDialog.h"

#include <string>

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
  const std::string& name = go->name();
  if (name != "btn_ok") {
    NormalTipDialog::OnClick(go);
    return;
  }
  // The map switches first, so that what it puts before its queue (the help) comes when this
  // closes.
  Dialog::OnClick(go);
  if (MapLayer* map = currentMap.get()) map->ShowChristmasMap(true, 1);
  Dismiss();
}

}  // namespace bubble
