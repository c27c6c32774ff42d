/*
 * Opens the base tip on the brush's own template and adds the title after the base texts; the key
 * is applied only if a dialog was really created.
 */
#include "level_flow/BrushTipsDialog.h"

#include "engine/Text.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {
constexpr std::string_view kBrushTitleKey = "BubbleBuy_DescriptionTitle_Brush";
}

BrushTipsDialog* BrushTipsDialog::Show(std::string_view key) {
  BrushTipsDialog* dialog = ShowDialog<BrushTipsDialog>();
  if (dialog) dialog->InitText(key);
  return dialog;
}

void BrushTipsDialog::InitText(std::string_view key) {
  NormalTipDialog::InitText(key);
  TextLocalizer::Apply(titleText.get(), kBrushTitleKey);
}

}  // namespace bubble
