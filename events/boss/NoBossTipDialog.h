#pragma once
// The tip that no boss run is left today ("Boss_TimesMax"): the one-message dialog with the boss
// event's spider, which shows a quarter of a second after the dialog.
//
// Made for each message from the template "Layers/Prefab/Dialogs/NoBossTipDialog"; destroyed
// when it closes. Main thread only.

#include <string_view>

#include "engine/Object.h"
#include "level_flow/NormalTipDialog.h"

namespace bubble {

class NoBossTipDialog : public NormalTipDialog {
 public:
  static constexpr std::string_view PATH = "NoBossTipDialog";

  // --- set by the template ---
  engine::Handle<engine::GameObject> spider;

  /// Opens the tip with the text of `key`; null (logged) without a layer stack.
  static NoBossTipDialog* Show(std::string_view key);

  void InitText(std::string_view key) override;
};

}  // namespace bubble
