#pragma once
// The confirmation to play a level again ("RestartGameDialog"), pushed by the in-level settings
// dialog's "Restart": "Yes" reports the replay, empties the board and starts the current level on
// it again (after the end-of-level advert chance), "No" returns to the level.
// interim: a plain question; the lost life of challenge levels, the failure count and the end of
// the winning streak come with the level results work.

#include "ui/layers/Dialog.h"

namespace bubble {

class RestartGame : public Dialog {
 public:
  void OnShow() override;
  void OnClick(engine::GameObject* go) override;

 private:
  bool mLeaving = false;
};

}  // namespace bubble
