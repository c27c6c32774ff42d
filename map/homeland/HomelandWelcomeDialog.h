#pragma once
// The homeland's welcome: three short pages of text in one dialog, shown on the first visit
// (queued by the screen) and from the screen's "Help" button; "btn_ok" closes it.
//
// Made from the template "Layers/Prefab/Dialogs/HomelandWelcomeDialog"; Show returns null
// (logged) without a layer stack. Main thread only.

#include <string_view>

#include "engine/Object.h"
#include "ui/layers/Dialog.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace bubble {

class HomelandWelcomeDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "HomelandWelcomeDialog";

  static HomelandWelcomeDialog* Show();

  // --- set in the template ---
  engine::Handle<engine::Text> desc1, desc2, desc3, okText;

  void OnShow() override;
  void OnClick(engine::GameObject* go) override;
};

}  // namespace bubble
