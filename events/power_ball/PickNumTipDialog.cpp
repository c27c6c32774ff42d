/*
 * Opens the power ball's tip and fills it: Show creates the dialog, then InitText runs the base's
 * setup and localizes the description.
 */
#include "events/power_ball/PickNumTipDialog.h"

#include "engine/Text.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

PickNumTipDialog* PickNumTipDialog::Show(std::string_view key) {
  PickNumTipDialog* dialog = ShowDialog<PickNumTipDialog>();
  if (dialog) dialog->InitText(key);
  return dialog;
}

void PickNumTipDialog::InitText(std::string_view key) {
  NormalTipDialog::InitText(key);
  TextLocalizer::Apply(descriptionText.get(), key);
}

}  // namespace bubble
