#pragma once
// The maker's re-engagement dialog: runs the game's action when the game was opened through it.
// interim: nothing native opens the game here, so the action runs only when Enter is called; the
// dialog's own component and its native message come with the native-services work.

#include <functional>

namespace bubble {

class HalvikRecommenDialog {
 public:
  static HalvikRecommenDialog& Instance();

  /// Run when the game was opened through the dialog; empty: nothing.
  std::function<void()> OnEnterGameByRecommenDialog;

  /// The native side reports that the game was opened through the dialog.
  void Enter() {
    if (OnEnterGameByRecommenDialog) OnEnterGameByRecommenDialog();
  }

 private:
  HalvikRecommenDialog() = default;
};

}  // namespace bubble
