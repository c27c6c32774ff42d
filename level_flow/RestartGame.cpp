#include "level_flow/RestartGame.h"

#include <string>

#include "board/GameView.h"
#include "board/LevelDifficultyHelper.h"
#include "board/LevelFlowHooks.h"
#include "core/common/GameData.h"
#include "core/prefs/PrefsHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "level_flow/LevelResultEvent.h"
#include "services/analytics/GameSensorsModel.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/ads/GameAdsController.h"

namespace bubble {
namespace {

constexpr const char* kReplayFromMenu = "1";
constexpr const char* kReplayWay = "菜单界面重开";

// The replay from the pause menu: its statistics (none on a Christmas level) and result event.
void ReportReplay(int order) {
  LevelFlowHooks& hooks = LevelFlowHooks::Shared();
  const std::string tab = std::to_string(GameData::Instance().OrderToLevel(order + 1) + 1);
  const bool christmas = hooks.isChristmasLevel(order);
  if (!christmas && !hooks.isChallengeLevel(order)) LevelDifficultyHelper::UpdateFailedCount();
  if (hooks.isChallengeLevel(order))
    CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, "bubble_challenge_replay", kReplayFromMenu, "", tab);
  else if (!christmas)
    CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, "bubble_game_replay", kReplayFromMenu, "", tab);
  if (!christmas) GameSensorsModel::Instance().gameReplayWay = kReplayWay;
  LevelResultEvent::Send(order, LevelResultEvent::kReplay);
}

}  // namespace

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
    const int order = PrefsHelper::Instance().GetCurrentLevelId();
    ReportReplay(order);
    GameView* view = world().FindObjectOfType<GameView>();
    if (!view) {
      engine::Log::Error("RestartGame: no board to play the level again on");
      return;
    }
    engine::Handle<GameView> board(view);
    auto replay = [board, order] {
      GameView* again = board.get();
      if (!again) return;
      again->ClearBubbles();
      again->PlayLevel(order, false);
    };
    if (GameAdsController* ads = GameAdsController::Instance()) ads->OnGameFinish(replay);
    else replay();
  } else if (go->name() == "No") {
    Dismiss();
  }
}

}  // namespace bubble
