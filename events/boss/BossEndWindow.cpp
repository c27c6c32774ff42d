/*
 * Shows the score of a finished run and starts the next one on the same board. OnShow resets the
 * counts, marks and spider, then SetScore compares the score with the old best, stores a better
 * one and draws the leaderboard last, so the list is read after the update. PlayBossLevel is
 * entered from the "Start" tap for a free run, and from OnTranslucentShow for a bought one. A tap
 * takes the button guard, which stays taken until the chosen path releases it.
 */
#include "events/boss/BossEndWindow.h"

#include <string>

#include "board/GameScoreManager.h"
#include "board/GameView.h"
#include "core/common/KV.h"
#include "core/resources/AudioManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Screen.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "events/BossRankListController.h"
#include "events/boss/BossChallengeActivity.h"
#include "events/boss/BossDecoration.h"
#include "events/boss/BossRankListPanel.h"
#include "events/boss/BossStartButton.h"
#include "services/ads/GameAdsController.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/CompanySDKID.h"
#include "ui/layers/LayerDef.h"
#include "ui/widgets/ScrollNumber.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {

// Scales the height to a canvas 1080 wide and, when that falls short of 1920, widens the panel by
// the same ratio. A 1536 x 2048 screen gives 1440, which is 0.75 of 1920, so the width becomes
// 1080 / 0.75 = 1440. A 1080 x 2400 screen keeps 1080. A width of zero or less returns the
// reference width before it can divide.
float BossEndWindow::PanelWidth(float screenWidth, float screenHeight) {
  if (screenWidth <= 0.f) return kReferenceWidth;
  const float tall = screenHeight / screenWidth * kReferenceWidth;
  return tall >= kReferenceHeight ? kReferenceWidth : kReferenceWidth / (tall / kReferenceHeight);
}

void BossEndWindow::Awake() {
  Dialog::Awake();
  if (BossRankListPanel* panel = rankList.get())
    if (auto* rect = panel->gameObject()->GetComponent<engine::RectTransform>()) {
      // Only the width is replaced; the height set in the template stays.
      const engine::Vec2 size = rect->sizeDelta();
      rect->SetSizeDelta({PanelWidth(static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())),
                          size.y});
    }
}

void BossEndWindow::OnShow() {
  Dialog::OnShow();
  InitParam();
  SetScore();
}

void BossEndWindow::ShowFreePlays() {
  freePlayCount = BossChallengeActivity::Instance().GetFreeCount(canBuyPlayCount);
  // The plus sign tells the player that "Start" no longer has a free run to spend.
  if (engine::Text* text = freePlayCountText.get()) text->SetText(freePlayCount <= 0 ? "+" : std::to_string(freePlayCount));
}

void BossEndWindow::InitParam() {
  ReleaseControl();
  ShowFreePlays();
  // The window is reused, so a mark shown for an earlier run would otherwise still be there.
  for (const auto& mark : newRecords)
    if (engine::GameObject* m = mark.get()) m->SetActive(false);
  BossDecoration::ShowLater(*this, spider, "Spider_BossEndWindow");
}

void BossEndWindow::SetScore() {
  BossChallengeActivity& boss = BossChallengeActivity::Instance();
  TextLocalizer::Apply(scoreTitle.get(), "Boss_Score");
  const GameScoreManager* bar = GameScoreManager::Instance();
  const int score = bar ? bar->CurrentScore() : 0;
  // Read before SetScoreRecord below, which would otherwise make the comparison one of the score
  // with itself.
  const int old = boss.GetScoreRecord();
  engine::Log::Info("oldScore ", old);
  // The plain text is only the fallback for a template without a counter.
  if (ScrollNumber* counter = scrollNumber.get()) {
    counter->Init(0.f);
    counter->SetNumber(static_cast<float>(score));
  } else if (engine::Text* text = scoreText.get()) {
    text->SetText(std::to_string(score));
  }

  const bool beatLastBoss = boss.LastLevel();
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, "bubble_demon_score", std::to_string(score), "",
                                     beatLastBoss ? "2" : "1");
  GameSensorsDataHelper::Track("bubble_demon_score", {KV::New("demon_score", score),
                                                      KV::New("demon_type", beatLastBoss ? "击杀了Boss" : "没有击杀Boss")});
  // Strictly greater: a score equal to the best shows no mark and leaves the record and the
  // leaderboard as they are.
  if (score > old) {
    boss.SetScoreRecord(score);
    BossRankListController::Instance().UserNewScore(score);
    if (engine::GameObject* mark = newRecords[beatLastBoss ? 1 : 0].get()) mark->SetActive(true);
  }
  if (BossRankListPanel* panel = rankList.get()) panel->ShowRankList(true);
}

void BossEndWindow::OnClick(engine::GameObject* go) {
  if (!go || !CanClick() || !CanClickButton()) return;
  Dialog::OnClick(go);
  // Taken for every button, then settled by branch. An unknown button or the "none left" tip
  // releases it here, a free run releases it in PlayBossLevel, and a purchase leaves it to
  // OnTranslucentShow.
  GetControl();
  const std::string& name = go->name();
  if (name == "Home") {
    PushLayer(LayerDef::LAYER_MAP);
  } else if (name == "Start") {
    engine::Handle<BossEndWindow> self(this);
    const auto outcome = BossStartButton::Press(*this, [self] {
      if (BossEndWindow* window = self.get()) window->StartRoutine(window->PlayBossLevel(0.0));
    });
    if (outcome == BossStartButton::Outcome::NoneLeft) ReleaseControl();
    // Press may have spent a free run, so the count is read again.
    ShowFreePlays();
  } else {
    ReleaseControl();
  }
}

void BossEndWindow::OnTranslucentShow() {
  Dialog::OnTranslucentShow();
  // TakeBoughtRun has just taken the guard for the coming run, so this path returns before the
  // release below.
  if (BossStartButton::TakeBoughtRun(*this)) {
    StartRoutine(PlayBossLevel(kAutoStartDelaySeconds));
    return;
  }
  ShowFreePlays();
  ReleaseControl();
}

engine::Routine BossEndWindow::PlayBossLevel(double delay) {
  co_await engine::WaitForSeconds(delay);
  // Needed even with a delay of 0: the run waits until the layer stack exists and accepts clicks
  // for this window.
  co_await engine::WaitUntil([this] { return m_GameMain && m_GameMain->CanClick(this); });
  AudioManager::Play("start");
  BossChallengeActivity& boss = BossChallengeActivity::Instance();
  boss.SetIsBossLevel(true);
  ReleaseControl();
  // No co_await follows, so the rest runs in the same step and needs no resuming of a closed
  // window's routine.
  Dismiss();
  if (GameAdsController* ads = GameAdsController::Instance()) ads->ShowBanner();
  GameView* view = world().FindObjectOfType<GameView>();
  if (!view) {
    engine::Log::Error("Boss result: no board to play the next run on");
    co_return;
  }
  // The old bubbles go and the index returns to 1 before the level is started, so a new run does
  // not continue from the boss reached last.
  view->ClearBubbles();
  boss.SetBossLevelIndex(1);
  view->PlayBossLevel(true);
}

}  // namespace bubble
