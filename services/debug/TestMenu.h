#pragma once
// A button that shows and hides a panel: the panel starts as panelDefaultState says, and each
// OnButtonClick flips it. Main thread only.

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace bubble {

class TestMenu : public engine::Component {
 public:
  engine::Handle<engine::GameObject> panel;
  bool panelDefaultState = false;

  void Start() override;
  /// Flips panelDefaultState and shows or hides the panel by it.
  void OnButtonClick();

 private:
  void Apply();
};

}  // namespace bubble
