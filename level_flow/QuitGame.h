#pragma once
// The confirmation to leave a level ("QuitGameDialog"), pushed by the in-level settings dialog's
// "Home": "Yes" reports the abandoned level and leaves for "Map" (after the end-of-level advert
// chance), "No" returns to the level.
// interim: a plain question; the lost life of challenge levels, the streak warning, the failure
// count and the end of the winning streak come with the level results work.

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
