/*
 * Opens a one-message tip and fills it from a language key; the text step also asks for the
 * delayed spider, so a caller needs Show alone.
 */
#include "events/boss/NoBossTipDialog.h"

#include "engine/Text.h"
#include "events/boss/BossDecoration.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

NoBossTipDialog* NoBossTipDialog::Show(std::string_view key) {
  NoBossTipDialog* dialog = ShowDialog<NoBossTipDialog>();
  if (dialog) dialog->InitText(key);
  return dialog;
}

void NoBossTipDialog::InitText(std::string_view key) {
  NormalTipDialog::InitText(key);
  TextLocalizer::Apply(descriptionText.get(), key);
  BossDecoration::ShowLater(*this, spider, "Spider_NoBossTipDialog");
}

}  // namespace bubble
