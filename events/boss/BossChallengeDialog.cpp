/*
 * Shows the boss event in one of two states, chosen by InitReward from the time left and the
 * stored reward flag: start a run, or collect the end reward. InitReward also works out the
 * reward, which stays in the dialog until GetReward pays it. Runs start from a tap or, after a
 * purchase, from OnTranslucentShow; both lead to the PlayBossLevel routine, which closes the
 * dialog and pushes the game layer.
 */
#include "events/boss/BossChallengeDialog.h"

#include <string>

#include "core/common/KV.h"
#include "core/common/TimeHelper.h"
#include "core/resources/AudioManager.h"
#include "core/tables/RankRewardData.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "events/ActivityCountdown.h"
#include "events/BossRankListController.h"
#include "events/RankListController.h"
#include "events/RankingFirstDialog.h"
#include "events/boss/BossChallengeActivity.h"
#include "events/boss/BossDecoration.h"
#include "events/boss/BossRankListPanel.h"
#include "events/boss/BossRankingRewardDialog.h"
#include "events/boss/BossStartButton.h"
#include "map/MapLayer.h"
#include "services/ads/GameAdsController.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/CompanySDKID.h"
#include "ui/layers/LayerDef.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

constexpr const char* kEndsKey = "Boss_Ends";

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.get()) o->SetActive(active);
}

}  // namespace

BossChallengeDialog* BossChallengeDialog::Show(MapLayer* mapLayer) {
  BossChallengeDialog* dialog = ShowDialog<BossChallengeDialog>();
  if (!dialog) return nullptr;
  dialog->layer = mapLayer;
  dialog->InitParam();
  return dialog;
}

void BossChallengeDialog::InitParam() {
  // Runs before the panel is shown and before InitReward reads the player's rank, so both see the
  // standings it leaves.
  BossRankListController::Instance().UserRankDown();
  if (BossRankListPanel* panel = rankList.get()) panel->ShowRankList(false);

  BossChallengeActivity& boss = BossChallengeActivity::Instance();
  TextLocalizer::Apply(highScoreText.get(), "Boss_HighScore", "", "", std::to_string(boss.GetScoreRecord()), true);
  TextLocalizer::Apply(title.get(), "Boss_Title");
  TextLocalizer::Apply(rankRewardText.get(), "Scorpions_Rankingreward");
  TextLocalizer::Apply(tipText.get(), "Boss_Description");
  TextLocalizer::Apply(collectButtonText.get(), "Boss_btn_Collect");
  ShowFreePlays();

  remainTime = boss.CheckRemainTime();
  InitReward(remainTime);
  if (engine::Text* time = descriptionTime.get()) {
    time->gameObject()->SetActive(remainTime > 0);
    auto* countdown = time->gameObject()->GetComponent<ActivityCountdown>();
    // Added only when absent, so a repeated InitParam reuses the one countdown on this object.
    if (!countdown) countdown = time->gameObject()->AddComponent<ActivityCountdown>();
    countdown->key = kEndsKey;
    countdown->format = ActivityCountdown::Format::Dialog;
    // The callback holds a handle, not the pointer, because the text may be destroyed before the
    // countdown ends.
    engine::Handle<engine::Text> text(time);
    countdown->onEnd = [text] {
      if (engine::Text* t = text.get()) t->gameObject()->SetActive(false);
    };
    if (remainTime > 0) countdown->Start(remainTime);
  }
  ReleaseControl();
  BossDecoration::ShowLater(*this, spider, "Spider_BossChallengeDialog");
}

// Asking for the count also refills it on a new date. With no free run left the label shows "+"
// instead of 0.
void BossChallengeDialog::ShowFreePlays() {
  freePlayCount = BossChallengeActivity::Instance().GetFreeCount(canBuyPlayCount);
  if (engine::Text* text = freePlayCountText.get()) text->SetText(freePlayCount <= 0 ? "+" : std::to_string(freePlayCount));
}

void BossChallengeDialog::InitReward(std::int64_t remain) {
  BossChallengeActivity& boss = BossChallengeActivity::Instance();
  // Both conditions are needed: an edition that is over but already collected shows the start and
  // exit buttons again, and 0 seconds left still counts as running.
  collectState = remain < 0 && boss.CanCollectReward();
  SetActive(startBtn, !collectState);
  SetActive(exitBtn, !collectState);
  SetActive(collectBtn, collectState);
  if (!collectState) return;

  const int rank = BossRankListController::Instance().rankUserData.rank;
  engine::Log::Info("rank", rank);
  reward = {};
  rewardId = 0;
  // A rank of 0 or less skips the search, leaving an empty reward and id 0.
  if (rank > 0) {
    for (const auto& [id, row] : RankRewardData::Instance().dataMap) {
      // Takes the first row whose Rank reaches the player's: with rows for 1, 3 and 10, rank 2
      // gets the row for 3. This relies on the map running from the best rank to the worst. Past
      // the last row the reward stays empty.
      if (row.Rank < rank) continue;
      reward = {.coins = row.Coins, .bombs = row.Bomb, .beams = row.Beam};
      rewardId = id;
      break;
    }
  }
  const std::string best = std::to_string(boss.GetScoreRecord());
  const std::string date = TimeHelper::GetDateNowStatistics();
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, "bubble_demon_result", best, std::to_string(rank), date);
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, "bubble_demon_reward", std::to_string(rewardId),
                                     std::to_string(rank), date);
  GameSensorsDataHelper::Track("bubble_demon_result", {KV::New("result_rank", rank), KV::New("reward_type", SwitchReward(rewardId)),
                                                       KV::New("result_score", boss.GetScoreRecord())});
}

std::string BossChallengeDialog::SwitchReward(int id) { return RankListController::RewardLabel(id); }

void BossChallengeDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick() || !CanClickButton()) return;
  Dialog::OnClick(go);
  // Buttons are told apart by object name, so renaming one in the layout makes its tap do nothing
  // here.
  const std::string& name = go->name();
  if (name == "Ranking") BossRankingRewardDialog::Show();
  else if (name == "Start") PressStart();
  else if (name == "Exit") Dismiss();
  else if (name == "Collect") GetReward();
}

void BossChallengeDialog::PressStart() {
  // The start callback may run after this dialog is gone, so it goes through a handle and then
  // does nothing.
  engine::Handle<BossChallengeDialog> self(this);
  BossStartButton::Press(*this, [self] {
    if (BossChallengeDialog* dialog = self.get()) {
      dialog->GetControl();
      dialog->StartRoutine(dialog->PlayBossLevel(0.0));
    }
  });
  // Redraws the count in case the press has already spent a run.
  ShowFreePlays();
}

void BossChallengeDialog::GetReward() {
  // Cleared when the reward is paid, not when the collect state shows: leaving before the tap
  // keeps the reward.
  BossChallengeActivity::Instance().SetRewardFlag(false);
  // Pay returning false leads to the no-prize dialog. In either case getRewardEnd makes the next
  // OnTranslucentShow close this dialog.
  if (!reward.Pay()) RankingFirstDialog::Show(RankingFirstDialog::kNoPrize);
  getRewardEnd = true;
  GetControl();
}

// A bought run is tested first and starts by itself; next a collected reward closes the dialog
// after a delay; otherwise only the count is redrawn, since the dialog above may have changed it.
void BossChallengeDialog::OnTranslucentShow() {
  Dialog::OnTranslucentShow();
  if (BossStartButton::TakeBoughtRun(*this)) {
    StartRoutine(PlayBossLevel(kAutoStartDelaySeconds));
  } else if (getRewardEnd) {
    GetControl();
    Invoke("Close", kCloseDelaySeconds, [this] {
      ReleaseControl();
      Dismiss();
    });
  } else {
    ShowFreePlays();
  }
}

engine::Routine BossChallengeDialog::PlayBossLevel(double delay) {
  MapLayer* map = layer.get();
  // Show accepts a null map, so the layer is looked up in the world when none was given.
  if (!map) map = world().FindObjectOfType<MapLayer>();
  if (map) map->ClearShowDialogs();
  co_await engine::WaitForSeconds(delay);
  // Holds the start until the layer manager accepts clicks for this dialog, and keeps waiting
  // while there is no manager.
  co_await engine::WaitUntil([this] { return m_GameMain && m_GameMain->CanClick(this); });
  AudioManager::Play("start");
  // Set before the game layer is pushed, so that layer can already see that the level is a boss
  // run.
  BossChallengeActivity::Instance().SetIsBossLevel(true);
  // Copied to a local so that the push after Dismiss does not depend on this dialog's own member.
  LayerManager* stack = m_GameMain.get();
  ReleaseControl();
  Dismiss();
  if (stack) stack->PushLayer(LayerDef::LAYER_GAME);
  if (GameAdsController* ads = GameAdsController::Instance()) ads->ShowBanner();
}

}  // namespace bubble
