#pragma once
// The confirmation to leave a level ("QuitGameDialog"), pushed by the in-level settings dialog's
// "Home": "Yes" leaves for "Map", "No" returns to the level.
// interim: a plain question; the lost life of challenge levels, the streak warning and the
// analytics of a quit come with the level results work.

#include "ui/layers/Dialog.h"

namespace bubble {

class QuitGame : public Dialog {
 public:
  void OnShow() override;
  void OnClick(engine::GameObject* go) override;

 private:
  bool mLeaving = false;
};

}  // namespace bubble
