#pragma once
// The golden egg's notice that no hammer is left: a NormalTipDialog with its own template.
//
// Made from "Layers/Prefab/Dialogs/HammerTipDialog" by Show, destroyed when it closes. Main
// thread only.

#include <string_view>

#include "level_flow/NormalTipDialog.h"

namespace bubble {

class HammerTipDialog : public NormalTipDialog {
 public:
  static constexpr std::string_view PATH = "HammerTipDialog";

  /// Opens the notice with the text of `key`; null (logged) without a layer stack.
  static HammerTipDialog* Show(std::string_view key);
  void InitText(std::string_view key) override;
};

}  // namespace bubble
