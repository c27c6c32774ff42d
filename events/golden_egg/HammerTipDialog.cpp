/*
 * Opens the notice for a text key, filling it only if it was created; the key's text is applied
 * after the base class's own InitText.
 */
#include "events/golden_egg/HammerTipDialog.h"

#include "engine/Text.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

HammerTipDialog* HammerTipDialog::Show(std::string_view key) {
  HammerTipDialog* dialog = ShowDialog<HammerTipDialog>();
  if (dialog) dialog->InitText(key);
  return dialog;
}

void HammerTipDialog::InitText(std::string_view key) {
  NormalTipDialog::InitText(key);
  TextLocalizer::Apply(descriptionText.get(), key);
}

}  // namespace bubble
