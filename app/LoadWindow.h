#pragma once
// The layer "LoadGame": a one-second pass-through back into "Game". The level-end dialogs push
// it to start a level again on a fresh board.
//
// A component on the layer's root object. Its routine keeps running while the layer hides, so
// the push of "Game" happens even when something else was pushed meanwhile. Main thread only.

#include "ui/layers/LayerMain.h"

namespace bubble {

class LoadWindow : public LayerMain {
 public:
  /// Seconds of game time before "Game" is pushed.
  static constexpr double kPassThroughSeconds = 1.0;

  void OnShow() override;

 private:
  engine::Routine PushGameLater();
};

}  // namespace bubble
