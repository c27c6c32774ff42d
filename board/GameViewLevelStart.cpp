// interim: the board shows the level's grid and the launcher gets its moves; the level set-up
// proper (reports, move fixing, bonus pieces) and the play flow come with the level play work.
#include <exception>

#include "board/BoardMovement.h"
#include "board/GameScoreManager.h"
#include "board/GameView.h"
#include "core/GameDataManager.h"
#include "core/LevelModel.h"
#include "core/LevelUtils.h"
#include "engine/Log.h"
#include "launcher/Emitter.h"

namespace bubble {

void GameView::PlayLevel(int levelOrder, bool isTest) {
  const int id = isTest ? levelOrder : GameDataManager::Instance().OrderToLevel(levelOrder + 1);
  const LevelModel playable = LevelUtils::LoadLevelOrRandom(id)->Instantiate();
  if (Emitter* launcher = emitter()) launcher->InitParam(playable.moves);
  if (GameScoreManager* bar = GameScoreManager::Instance()) bar->FixStarPos(playable.stars, levelOrder);
  LayOutBubbles(playable);
  if (BoardMovement* movement = board()) {
    movement->SetInitPosition(false, false);
    FixStagingColors(true);
    movement->AdjustBoardPosition(15.f, true, false);
  }
  engine::Log::Info("Level ", levelOrder, " (id ", id, ") laid out");
}

}  // namespace bubble
