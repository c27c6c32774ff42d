/*
 * Each showing starts a new routine, which waits and then pushes the game layer over whatever is
 * current.
 */
#include "app/LoadWindow.h"

#include "engine/Routine.h"
#include "ui/layers/LayerDef.h"

namespace bubble {

void LoadWindow::OnShow() {
  LayerMain::OnShow();
  StartRoutine(PushGameLater());
}

engine::Routine LoadWindow::PushGameLater() {
  co_await engine::WaitForSeconds(kPassThroughSeconds);
  PushLayer(LayerDef::LAYER_GAME);
}

}  // namespace bubble
