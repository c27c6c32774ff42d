#include "level_flow/CompleteWindow.h"

#include <string>

#include "board/GameScoreManager.h"
#include "core/common/GameData.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "economy/RecommendItem.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "map/MapLayer.h"
#include "map/homeland/HomelandUnlockDialog.h"
#include "ui/layers/LayerDef.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

void CompleteWindow::OnShow() {
  Dialog::OnShow();
  mLeaving = false;
  const GameScoreManager* bar = GameScoreManager::Instance();
  if (!bar) engine::Log::Warning("CompleteWindow: no top bar; the win is recorded with score 0");
  const int order = PrefsHelper::Instance().GetCurrentLevelId();
  SetScore(order, bar ? bar->CurrentScore() : 0);
  mFollowUps.clear();
  GiveLevelRewards(order);
  if (RecommendItem* offer = recommendItem.get()) offer->Show();
  ReleaseControl();
}

void CompleteWindow::GiveLevelRewards(int levelOrder) {
  const GameData& data = GameData::Instance();
  const bool normalLevel = !data.challengeLevel && !data.christmasLevel;
  Prefs& prefs = Prefs::Instance();
  const std::string donutsKey = PrefsKeyDef::LEVEL_DONUTS_PREFIX + std::to_string(levelOrder);
  if (normalLevel && levelOrder >= prefs.GetInt(PrefsKeyDef::HOMELAND_OLD_USERS_MAX_UNLOCKED, 0) &&
      !prefs.GetBool(donutsKey, false)) {
    prefs.SetBool(donutsKey, true);
    PrefsHelper::Instance().AddDonuts(kLevelDonuts);
  }
  if (HomelandUnlockDialog::QueueAfterWin(levelOrder, normalLevel)) QueueFollowUp([] { HomelandUnlockDialog::Show(); });
}

void CompleteWindow::SetScore(int levelOrder, int score) {
  mLevelOrder = levelOrder;
  mScore = score;
  PrefsHelper& progress = PrefsHelper::Instance();
  progress.SetLevelScore(levelOrder, score);
  const int next = levelOrder + 1;
  if (next < MapLayer::LevelCount() && progress.isLevelUnlocked(next)) progress.SetCurrentLevelId(next);
  TextLocalizer::ApplyFormat(scoreText.get(), "CompleteWindow_ScoreValue", {std::to_string(score)});
  if (starsText) {
    const int stars = progress.GetLevelStarsNum(levelOrder);
    TextLocalizer::ApplyFormat(starsText.get(), stars == 1 ? "CompleteWindow_OneStar" : "CompleteWindow_Stars",
                               {std::to_string(stars)});
  }
}

void CompleteWindow::OnClick(engine::GameObject* go) {
  Dialog::OnClick(go);
  if (!go || !CanClick() || mLeaving) return;
  if (go->name() == "Buy") {
    RecommendItem* offer = recommendItem.get();
    if (!offer || !CanClickButton()) return;
    GetControl();
    engine::Handle<CompleteWindow> self(this);
    offer->BuyItem([self] {
      if (CompleteWindow* window = self.get()) window->ReleaseControl();
    });
  } else if (go->name() == "Continue") {
    mLeaving = true;
    Dismiss();
    if (mFollowUps.empty()) {
      PushLayer(LayerDef::LAYER_MAP);
      return;
    }
    std::function<void()> next = std::move(mFollowUps.front());
    mFollowUps.pop_front();
    next();
  }
}

}  // namespace bubble
