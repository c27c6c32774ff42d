/*
 * Runs the dialog that confirms playing the level again. OnShow caches the board and the level and
 * opens the click gate; a tap closes it and stores the button, whose name OnClickAfterAD reads to
 * choose the action. A restart dismisses the dialog, records the replay and then starts it with
 * the cached level values.
 */
#include "level_flow/RestartGame.h"

#include <string>

#include "board/GameView.h"
#include "core/common/GameData.h"
#include "core/texts/LanguageKey.h"
#include "core/prefs/PrefsHelper.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "level_flow/LevelEndLinks.h"
#include "level_flow/LevelReplay.h"
#include "level_flow/QuitGame.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

void RestartGame::OnShow() {
  Dialog::OnShow();
  gameView = world().FindObjectOfType<GameView>();
  levelOrder = PrefsHelper::Instance().GetCurrentLevelId();
  currentLevel = GameData::Instance().OrderToLevel(levelOrder + 1);
  InitText();
  ReleaseControl();
}

void RestartGame::InitText() {
  TextLocalizer::Apply(dialogTitle.get(), LanguageKey::RESTARTGAME_TITLE);
  TextLocalizer::Apply(description.get(), LanguageKey::RESTARTGAME_DESCRIPTION);
  // Passing false leaves out the boss text, so on a boss level the line shows the streak or animal
  // warning, or is hidden.
  QuitGame::ShowWarning(hpDescription.get(), QuitGame::Warning(gameView.get(), false));
}

void RestartGame::OnClick(engine::GameObject* go) {
  if (!go || !CanClick() || !CanClickButton()) return;
  GetControl();
  button = go;
  Dialog::OnClick(go);
  const std::string& name = go->name();
  if (name == "Exit") {
    OnClickAfterAD();
    return;
  }
  // A button this dialog does not know does nothing, and offers no advert.
  if (name != "Restart") {
    ReleaseControl();
    return;
  }
  LevelEndLinks::AfterInterstitial(*this, &RestartGame::OnClickAfterAD);
}

void RestartGame::OnClickAfterAD() {
  engine::GameObject* pressed = button.get();
  const std::string name = pressed ? pressed->name() : std::string();
  if (name == "Restart") {
    Dismiss();
    LevelReplay::RecordMenuReplay(levelOrder, currentLevel);
    // False asks for a replay in place, without the loading layer.
    LevelReplay::Start(*this, gameView, levelOrder, false);
  } else if (name == "Exit") {
    Dismiss();
  } else {
    ReleaseControl();
  }
}

}  // namespace bubble
