#pragma once
// The brush booster's tip: why the brush cannot paint now ("BubbleBuy_warning_Brush" when it
// was used already, "BubbleBuy_untuse_Brush" when the board holds too few colours to change),
// under the brush's name.
//
// A NormalTipDialog on its own template "Layers/Prefab/Dialogs/BrushTipsDialog". Main thread
// only.

#include <string_view>

#include "engine/Object.h"
#include "level_flow/NormalTipDialog.h"

namespace bubble {

class BrushTipsDialog : public NormalTipDialog {
 public:
  static constexpr std::string_view PATH = "BrushTipsDialog";

  // --- set by the template ---
  engine::Handle<engine::Text> titleText;

  /// Opens the tip with the text of `key`; null (logged) without a layer stack.
  static BrushTipsDialog* Show(std::string_view key);

  /// The base texts, then the brush's name as the title.
  void InitText(std::string_view key) override;
};

}  // namespace bubble
