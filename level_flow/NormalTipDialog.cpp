/*
 * Opens a one-message dialog and fills its two texts from language keys once the layer exists; a
 * press on either button dismisses it.
 */
#include "level_flow/NormalTipDialog.h"

#include "core/texts/LanguageKey.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

NormalTipDialog* NormalTipDialog::Show(std::string_view key) {
  NormalTipDialog* dialog = ShowDialog<NormalTipDialog>();
  if (dialog) dialog->InitText(key);
  return dialog;
}

void NormalTipDialog::InitText(std::string_view key) {
  TextLocalizer::Apply(okText.get(), LanguageKey::RATING_BTN_OK);
  TextLocalizer::Apply(descriptionText.get(), key);
}

void NormalTipDialog::OnClick(engine::GameObject* go) {
  // Presses are dropped while CanClick refuses them, before the base class sees them.
  if (!go || !CanClick()) return;
  Dialog::OnClick(go);
  if (go->name() == "btn_ok" || go->name() == "btn_close") Dismiss();
}

}  // namespace bubble
