#pragma once
// The one-message dialog with an OK button, and the base of the game's other one-message
// dialogs: each derived dialog has its own template and a static Show(key) of its own, and its
// InitText first runs this one.
//
// Made for each message from the template "Layers/Prefab/Dialogs/" + PATH; the layer is
// destroyed when it closes. Main thread only.

#include <string_view>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
}

namespace bubble {

class NormalTipDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "NormalTipDialog";

  // --- set by the template ---
  engine::Handle<engine::Text> okText;
  engine::Handle<engine::Text> descriptionText;

  /// Opens the dialog with the text of `key`; null (logged) without a layer stack.
  static NormalTipDialog* Show(std::string_view key);

  /// "btn_ok" and "btn_close" close the dialog.
  void OnClick(engine::GameObject* go) override;
  /// Sets the OK button's text and the message; a derived dialog calls it first.
  virtual void InitText(std::string_view key);
};

}  // namespace bubble
