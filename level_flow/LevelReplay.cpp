/*
 * Replays a level from a short routine that the calling dialog owns, and books the records of a
 * restart from the menu. Start hands Run to the dialog; after the wait Run either pushes the
 * loading layer and ends, or reuses the board and pushes the level banner. RecordMenuReplay stands
 * apart: neither path calls it, so a caller that wants the records calls it as well.
 */
#include "level_flow/LevelReplay.h"

#include <string>

#include "board/GameView.h"
#include "board/LevelDifficultyHelper.h"
#include "board/LevelFlowHooks.h"
#include "engine/Log.h"
#include "events/challenge/ChallengeLevelActivity.h"
#include "events/item_collect/WinningStreakActivity.h"
#include "level_flow/LevelEndLinks.h"
#include "level_flow/LevelResultEvent.h"
#include "services/analytics/GameSensorsModel.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/CompanySDKID.h"
#include "ui/layers/Dialog.h"
#include "ui/layers/LayerDef.h"

namespace bubble {
namespace {
constexpr const char* kReplayFromMenu = "1";
constexpr const char* kMenuReplayWay = "菜单界面重开";
}  // namespace

void LevelReplay::Start(Dialog& owner, engine::Handle<GameView> board, int levelOrder, bool viaLoading) {
  owner.StartRoutine(Run(owner, std::move(board), levelOrder, viaLoading));
}

engine::Routine LevelReplay::Run(Dialog& owner, engine::Handle<GameView> board, int levelOrder, bool viaLoading) {
  co_await engine::WaitForSeconds(kDelaySeconds);
  if (viaLoading) {
    LevelEndLinks::Push(owner, LayerDef::LAYER_LOADGAME);
    co_return;
  }
  // The handle is resolved only after the wait, because the board may be destroyed meanwhile; the
  // loading path above needs no board.
  GameView* view = board.get();
  if (!view) {
    engine::Log::Error(owner.name(), ": no board to play the level again on");
    co_return;
  }
  view->ClearBubbles();
  view->PlayLevel(levelOrder, false);
  LevelEndLinks::Push(owner, LayerDef::LAYER_GAMEINFODIALOG);
}

void LevelReplay::RecordMenuReplay(int levelOrder, int levelId) {
  LevelFlowHooks& hooks = LevelFlowHooks::Shared();
  // Statistics get the id plus one: levelId 41 is sent as "42".
  const std::string tab = std::to_string(levelId + 1);
  const bool christmas = hooks.isChristmasLevel(levelOrder);
  // The challenge test comes first, so a challenge level leaves the failure count and the winning
  // streak untouched.
  if (ChallengeLevelActivity::IsChallengeLevel(levelOrder)) {
    CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, "bubble_challenge_replay", kReplayFromMenu, "", tab);
  } else if (!christmas) {
    LevelDifficultyHelper::UpdateFailedCount();
    WinningStreakActivity::Instance().ClearLevel();
    CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, "bubble_game_replay", kReplayFromMenu, "", tab);
  }
  // Set before Send, so that the result event can carry it; challenge levels set it too.
  if (!christmas) GameSensorsModel::Instance().gameReplayWay = kMenuReplayWay;
  LevelResultEvent::Send(levelOrder, LevelResultEvent::kReplay);
}

}  // namespace bubble
