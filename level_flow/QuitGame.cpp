#include "level_flow/QuitGame.h"

#include <string>

#include "board/LevelDifficultyHelper.h"
#include "board/LevelFlowHooks.h"
#include "core/common/GameData.h"
#include "core/prefs/PrefsHelper.h"
#include "engine/GameObject.h"
#include "level_flow/LevelResultEvent.h"
#include "services/ads/GameAdsController.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/sdk/CompanySDKHelper.h"
#include "ui/layers/LayerDef.h"

namespace bubble {
namespace {

constexpr const char* kQuitEntrance = "1";  // left from the pause menu
constexpr const char* kQuitPage = "从暂停界面退出";
constexpr int kLevelEndQuit = 2;

// The abandoned level: statistics, event, the level end (none on a boss run) and its result.
void ReportQuit() {
  const int order = PrefsHelper::Instance().GetCurrentLevelId();
  LevelFlowHooks& hooks = LevelFlowHooks::Shared();
  // An abandoned normal level counts as a failure for the level difficulty adjustment.
  if (!hooks.isChallengeLevel(order) && !hooks.isChristmasLevel(order)) LevelDifficultyHelper::UpdateFailedCount();
  const int id = GameData::Instance().OrderToLevel(order + 1);
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, "bubble_game_quit", "", kQuitEntrance,
                                     std::to_string(id + 1));
  GameSensorsDataHelper::Track(GameSensorsEvent::BUBBLE_GAME_QUIT, {KV::New("quit_page", kQuitPage)});
  if (!LevelFlowHooks::Shared().isBossLevel()) Analytics::Instance().LogLevelEnd(order, kLevelEndQuit);
  LevelResultEvent::Send(order, LevelResultEvent::kFail);
}

}  // namespace

void QuitGame::OnShow() {
  Dialog::OnShow();
  mLeaving = false;
}

void QuitGame::OnClick(engine::GameObject* go) {
  Dialog::OnClick(go);
  if (!go || !CanClick() || mLeaving) return;
  if (go->name() == "Yes") {
    mLeaving = true;
    Dismiss();
    ReportQuit();
    engine::Handle<QuitGame> self(this);
    auto toMap = [self] {
      if (QuitGame* dialog = self.get()) dialog->PushLayer(LayerDef::LAYER_MAP);
    };
    if (GameAdsController* ads = GameAdsController::Instance()) ads->OnGameFinish(toMap);
    else toMap();
  } else if (go->name() == "No") {
    Dismiss();
  }
}

}  // namespace bubble
