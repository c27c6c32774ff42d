/*
 * Runs the dialog that confirms leaving a level. OnShow caches the board and the level, fills the
 * texts and opens the click gate. A tap closes the gate, stores its button and reaches
 * OnClickAfterAD, either directly or through the interstitial step. That method picks the action
 * from the stored button's name, so the button must be stored before it runs. The two warning
 * helpers are static because the restart dialog uses them too.
 */
#include "level_flow/QuitGame.h"

#include <string>

#include "board/GameView.h"
#include "board/LevelDifficultyHelper.h"
#include "board/LevelFlowHooks.h"
#include "core/common/GameData.h"
#include "core/texts/LanguageHelper.h"
#include "core/texts/LanguageKey.h"
#include "core/prefs/PrefsHelper.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "events/challenge/ChallengeLevelActivity.h"
#include "events/item_collect/WinningStreakActivity.h"
#include "level_flow/LevelEndLinks.h"
#include "level_flow/LevelReplay.h"
#include "level_flow/LevelResultEvent.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/CompanySDKID.h"
#include "ui/layers/LayerDef.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

constexpr const char* kQuitEntrance = "1";  // left from the pause menu
constexpr const char* kQuitPage = "从暂停界面退出";
constexpr int kLevelEndQuit = 2;

}  // namespace

// The order of the tests is the priority: with the streak buff active and 3 animals rescued, only
// the streak text is returned. A null board counts as no animals rescued.
std::optional<std::string> QuitGame::Warning(const GameView* board, bool bossCase) {
  LevelFlowHooks& hooks = LevelFlowHooks::Shared();
  if (WinningStreakActivity::Instance().HasWinningBuff()) return LanguageHelper::GetLanguageText(LanguageKey::BLESSING_FAIL);
  if (bossCase && hooks.isBossLevel()) return LanguageHelper::GetLanguageText(LanguageKey::BOSS_QUITTIPS);
  const int rescued = board ? board->animal.currentAnimalCount : 0;
  if (rescued > 0)
    return TextLocalizer::Format(LanguageHelper::GetLanguageText(LanguageKey::GAME_ANIMAL_FAIL), {std::to_string(rescued)});
  return std::nullopt;
}

void QuitGame::ShowWarning(engine::Text* line, const std::optional<std::string>& warning) {
  if (!line) return;
  line->gameObject()->SetActive(warning.has_value());
  // A hidden line keeps its old text and font; both are replaced the next time there is a warning.
  if (!warning) return;
  line->SetText(*warning);
  line->SetFont(LanguageHelper::CurrentFont());
}

void QuitGame::OnShow() {
  Dialog::OnShow();
  gameView = world().FindObjectOfType<GameView>();
  levelOrder = PrefsHelper::Instance().GetCurrentLevelId();
  // The lookup takes the order plus one, so order 11 is looked up as 12.
  currentLevel = GameData::Instance().OrderToLevel(levelOrder + 1);
  InitText();
  if (engine::GameObject* restart = restartBtn.get()) restart->SetActive(!LevelFlowHooks::Shared().isBossLevel());
  ReleaseControl();
}

void QuitGame::InitText() {
  TextLocalizer::Apply(dialogTitle.get(), LanguageKey::QUITGAME_TITLE);
  TextLocalizer::Apply(description.get(), LanguageKey::QUITGAME_DESCRIPTION);
  ShowWarning(hpDescription.get(), Warning(gameView.get(), true));
}

void QuitGame::OnClick(engine::GameObject* go) {
  if (!go || !CanClick() || !CanClickButton()) return;
  GetControl();
  // OnClickAfterAD takes no argument and may run only after an advert, so the button is kept in a
  // handle until then.
  button = go;
  Dialog::OnClick(go);
  const std::string& name = go->name();
  if (name == "Exit") {
    OnClickAfterAD();
    return;
  }
  // A button this dialog does not know does nothing, and offers no advert.
  if (name != "Home" && name != "Restart") {
    ReleaseControl();
    return;
  }
  LevelEndLinks::AfterInterstitial(*this, &QuitGame::OnClickAfterAD);
}

void QuitGame::OnClickAfterAD() {
  engine::GameObject* pressed = button.get();
  // A button that no longer exists gives an empty name, which matches no action and ends in the
  // last branch, where the gate is reopened.
  const std::string name = pressed ? pressed->name() : std::string();
  LevelFlowHooks& hooks = LevelFlowHooks::Shared();
  if (name == "Home") {
    Dismiss();
    // Challenge and Christmas levels neither raise the failure count nor end the winning streak.
    if (!ChallengeLevelActivity::IsChallengeLevel(levelOrder) && !hooks.isChristmasLevel(levelOrder)) {
      LevelDifficultyHelper::UpdateFailedCount();
      WinningStreakActivity::Instance().ClearLevel();
    }
    CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, "bubble_game_quit", "", kQuitEntrance,
                                       std::to_string(currentLevel + 1));
    GameSensorsDataHelper::Track(GameSensorsEvent::BUBBLE_GAME_QUIT, {KV::New("quit_page", kQuitPage)});
    // A boss run left half-way records no level end.
    if (!hooks.isBossLevel()) Analytics::Instance().LogLevelEnd(levelOrder, kLevelEndQuit);
    LevelResultEvent::Send(levelOrder, LevelResultEvent::kFail);
    LevelEndLinks::Push(*this, LayerDef::LAYER_MAP);
  } else if (name == "Restart") {
    Dismiss();
    LevelReplay::RecordMenuReplay(levelOrder, currentLevel);
    LevelReplay::Start(*this, gameView, levelOrder, state);
  } else if (name == "Exit") {
    Dismiss();
  } else {
    ReleaseControl();
  }
}

}  // namespace bubble
