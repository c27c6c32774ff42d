#include "level_flow/RestartGame.h"

#include "board/GameView.h"
#include "core/prefs/PrefsHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace bubble {

void RestartGame::OnShow() {
  Dialog::OnShow();
  mLeaving = false;
}

void RestartGame::OnClick(engine::GameObject* go) {
  Dialog::OnClick(go);
  if (!go || !CanClick() || mLeaving) return;
  if (go->name() == "Yes") {
    mLeaving = true;
    Dismiss();
    GameView* view = world().FindObjectOfType<GameView>();
    if (!view) {
      engine::Log::Error("RestartGame: no board to play the level again on");
      return;
    }
    view->ClearBubbles();
    view->PlayLevel(PrefsHelper::Instance().GetCurrentLevelId(), false);
  } else if (go->name() == "No") {
    Dismiss();
  }
}

}  // namespace bubble
