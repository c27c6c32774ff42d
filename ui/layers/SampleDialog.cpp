/*
 * Opens the notice dialog over the sample dialog and turns button names into actions, counting the
 * clicks it accepts.
 */
#include "ui/layers/SampleDialog.h"

namespace bubble {

namespace {
struct NoticeDialog {
  static constexpr std::string_view PATH = SampleDialog::NOTICE_PATH;
};
}  // namespace

SampleDialog* SampleDialog::ShowNotice() {
  LayerManager* gameMain = LayerManager::Instance();
  if (!gameMain) return nullptr;
  // Null results when the push must wait for a running transition, or when the layer shown has
  // another class.
  auto* dialog = dynamic_cast<SampleDialog*>(
      gameMain->AddLayer(std::string(kDialogPrefabDir) + std::string(NoticeDialog::PATH), true));
  if (dialog) dialog->m_GameMain = gameMain;
  return dialog;
}

void SampleDialog::OnClick(engine::GameObject* go) {
  Dialog::OnClick(go);
  if (!CanClick()) return;
  ++clicks;
  if (go->name() == "Open") ShowNotice();
  else if (go->name() == "Close" || go->name() == "Ok") Dismiss();
}

}  // namespace bubble
