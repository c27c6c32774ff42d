#include "level_flow/RestartGame.h"

#include "board/GameView.h"
#include "core/PrefsHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "services/ads/GameAdsController.h"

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
    engine::Handle<GameView> board(view);
    auto replay = [board] {
      GameView* again = board.get();
      if (!again) return;
      again->ClearBubbles();
      again->PlayLevel(PrefsHelper::Instance().GetCurrentLevelId(), false);
    };
    if (GameAdsController* ads = GameAdsController::Instance()) ads->OnGameFinish(replay);
    else replay();
  } else if (go->name() == "No") {
    Dismiss();
  }
}

}  // namespace bubble
