#pragma once
// The power ball's one-line tip: "pick a number first" in the chooser, "no match" after a draw.
//
// Made for each showing from the template "Layers/Prefab/Dialogs/PickNumTipDialog" and destroyed
// when it closes. Main thread only.

#include <string_view>

#include "level_flow/NormalTipDialog.h"

namespace bubble {

class PickNumTipDialog : public NormalTipDialog {
 public:
  static constexpr std::string_view PATH = "PickNumTipDialog";

  /// Opens the tip with the text of `key`; null (logged) without a layer stack.
  static PickNumTipDialog* Show(std::string_view key);
  void InitText(std::string_view key) override;
};

}  // namespace bubble
