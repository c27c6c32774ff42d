/*
 * Reports a lost level when the screen shows, then turns one button press into a replay, a return
 * to the map or a visit to the skill shop. OnShow loads the level's numbers first, because the
 * failure reports and later the button actions read them from the members. A press runs in two
 * halves: OnClick closes the gate and stores the button, and OnClickAfterAD reads the button's
 * name back and acts on it. Paths that leave the screen keep the gate closed, and the next OnShow
 * opens it again.
 */
#include "level_flow/FailedDialog.h"

#include <algorithm>
#include <string>

#include "board/GameScoreManager.h"
#include "board/GameView.h"
#include "board/LevelDifficultyHelper.h"
#include "board/LevelFlowHooks.h"
#include "core/common/GameData.h"
#include "core/texts/LanguageKey.h"
#include "core/common/MathHelper.h"
#include "core/prefs/PrefsHelper.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "events/challenge/ChallengeLevelActivity.h"
#include "level_flow/LevelEndLinks.h"
#include "level_flow/LevelReplay.h"
#include "level_flow/LevelResultEvent.h"
#include "services/analytics/Analytics.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/analytics/GameSensorsModel.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/CompanySDKID.h"
#include "ui/layers/LayerDef.h"
#include "ui/layers/LayerManager.h"
#include "ui/layers/SceneUtil.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

constexpr int kLevelEndFailed = 0;
constexpr const char* kReplayFromResult = "2";
constexpr const char* kResultReplayWay = "结算弹框重开";
constexpr const char* kQuitEntrance = "3";
constexpr const char* kQuitPage = "从失败结算界面退出";

void Statistic(const std::string& code, const std::string& object, const std::string& entrance, const std::string& tab) {
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, code, object, entrance, tab);
}

// Without a score manager the score counts as 0, so the reports can still be sent.
int CurrentScore() {
  const GameScoreManager* score = GameScoreManager::Instance();
  return score ? score->CurrentScore() : 0;
}

}  // namespace

void FailedDialog::OnShow() {
  Dialog::OnShow();
  // Has to run before the reports below: until then levelOrder and currentLevel hold 0 or the
  // values of an earlier show.
  InitParam();
  LevelDifficultyHelper::UpdateFailedCount();
  UpdateLanguageText();

  LevelFlowHooks& hooks = LevelFlowHooks::Shared();
  const std::string tab = std::to_string(currentLevel + 1);
  const std::string stars = std::to_string(MathHelper::GetLevelStarsNum(levelOrder, CurrentScore()));
  // One report goes out per show, and the challenge test comes first. The Christmas report carries
  // the snow count and the order plus 1, so order 7 is sent as "8"; the other two carry the stars
  // and the tab number.
  if (ChallengeLevelActivity::IsChallengeLevel(levelOrder)) Statistic("bubble_challenge_fail", stars, "", tab);
  else if (hooks.isChristmasLevel(levelOrder))
    Statistic("bubble_xmas_levelfail", std::to_string(hooks.christmasSnowCount()), std::to_string(levelOrder + 1), "");
  else Statistic("bubble_game_fail", stars, "", tab);
  Analytics::Instance().LogLevelEnd(levelOrder, kLevelEndFailed);
  ReleaseControl();
}

void FailedDialog::OnTranslucentShow() {
  Dialog::OnTranslucentShow();
  ReleaseControl();
}

void FailedDialog::InitParam() {
  gameView = world().FindObjectOfType<GameView>();
  levelOrder = PrefsHelper::Instance().GetCurrentLevelId();
  currentLevel = GameData::Instance().OrderToLevel(levelOrder + 1);
  // The hint shows while some skill bubbles can still be unlocked or upgraded, not when all are
  // locked or all are at their highest grade.
  const auto& grades = GameData::Instance().skillBubbleGrade;
  // Grades {0, 2, 3} fail both tests and show the hint; {0, 0, 0} and {3, 3, 3} each pass one and
  // show the plain text. An empty list passes both, as all_of is true on no elements, and also
  // shows the plain text.
  const bool allLocked = std::all_of(grades.begin(), grades.end(), [](int g) { return g == 0; });
  const bool allTop = std::all_of(grades.begin(), grades.end(), [](int g) { return g == kMaxSkillGrade; });
  const bool plain = allLocked || allTop;
  if (engine::GameObject* text = description ? description->gameObject() : nullptr) text->SetActive(plain);
  if (engine::GameObject* tips = skillTips.get()) {
    tips->SetActive(!plain);
    // The way to the skill shop shows only where the scene holds the shop.
    LayerManager* stack = m_GameMain.get();
    if (engine::GameObject* skill = SceneUtil::FindChild(tips, "Skill"))
      skill->SetActive(stack && stack->IsLayerAttached(LayerDef::LAYER_SKILLBUBBLEDIALOG));
  }
}

void FailedDialog::UpdateLanguageText() {
  TextLocalizer::Apply(description.get(), LanguageKey::FAILED_DESCRIPTION);
  TextLocalizer::Apply(skillDescription.get(), LanguageKey::FAILED_TIPS);
}

void FailedDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick() || !CanClickButton()) return;
  GetControl();
  // The second half takes no argument, so the button travels in this handle, which has to be set
  // before AfterInterstitial is called.
  button = go;
  Dialog::OnClick(go);
  const std::string& name = go->name();
  // A button this dialog does not know does nothing, and offers no advert.
  if (name != "Restart" && name != "Exit" && name != "Skill") {
    ReleaseControl();
    return;
  }
  LevelEndLinks::AfterInterstitial(*this, &FailedDialog::OnClickAfterAD);
}

void FailedDialog::OnClickAfterAD() {
  engine::GameObject* pressed = button.get();
  // A button destroyed during the wait gives an empty name, which matches no action and ends in
  // the last branch, where the gate opens again.
  const std::string name = pressed ? pressed->name() : std::string();
  LevelFlowHooks& hooks = LevelFlowHooks::Shared();
  const std::string tab = std::to_string(currentLevel + 1);
  if (name == "Restart") {
    Dismiss();
    Statistic(ChallengeLevelActivity::IsChallengeLevel(levelOrder) ? "bubble_challenge_replay" : "bubble_game_replay", kReplayFromResult,
              "", tab);
    // A Christmas level leaves gameReplayWay as it was, while the replay statistic above is sent
    // for it too.
    if (!hooks.isChristmasLevel(levelOrder)) GameSensorsModel::Instance().gameReplayWay = kResultReplayWay;
    LevelResultEvent::Send(levelOrder, LevelResultEvent::kReplay);
    // The member `state` is the template's switch between the two ways of replaying, not a
    // progress state of this dialog.
    LevelReplay::Start(*this, gameView, levelOrder, state);
  } else if (name == "Exit") {
    Statistic("bubble_game_quit", "", kQuitEntrance, tab);
    GameSensorsDataHelper::Track(GameSensorsEvent::BUBBLE_GAME_QUIT, {KV::New("quit_page", kQuitPage)});
    Dismiss();
    LevelResultEvent::Send(levelOrder, LevelResultEvent::kFail);
    // The result of this push is not looked at, unlike the shop's: the dialog has already been
    // dismissed, so there is no gate to reopen for further taps.
    LevelEndLinks::Push(*this, LayerDef::LAYER_MAP);
  } else if (name == "Skill") {
    // The failure screen stays beneath the shop and takes taps again once it is on top.
    if (!LevelEndLinks::Push(*this, LayerDef::LAYER_SKILLBUBBLEDIALOG)) ReleaseControl();
  } else {
    ReleaseControl();
  }
}

}  // namespace bubble
