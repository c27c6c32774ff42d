/*
 * Works out the end-of-event reward when it opens and pays it when the player presses "Collect".
 * InitReward adds the rank reward to the rewards of the snow tiers reached and stores the sums,
 * which GetReward later pays without recomputing them. GetReward also queues the notices as steps
 * that report whether their dialog opened. RunNextStep starts the first, and each
 * OnTranslucentShow starts the next, until the last step closes this dialog after a delay.
 */
#include "events/christmas/ChristmasRewardDialog.h"

#include "core/common/GameData.h"
#include "core/common/KV.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/RankRewardData.h"
#include "economy/PackGetDialog.h"
#include "economy/RewardDialog.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "events/RankListController.h"
#include "events/RankingFirstDialog.h"
#include "events/RankingRewardItem.h"
#include "events/christmas/ChristmasActivity.h"
#include "events/christmas/ChristmasRankListController.h"
#include "services/analytics/GameSensorsDataHelper.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/CompanySDKID.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

constexpr const char* kCloseTimer = "ChristmasRewardClose";
constexpr const char* kUnknownLabel = "未知档位(";
// Looked up by tier - 1, so there must be one label for each of the kTiers tiers.
constexpr const char* kTierLabels[] = {"第一档", "第二档", "第三档"};
constexpr const char* kRankLabels[] = {"第1名", "第2名", "第3名", "第4名", "第5名", "第6-10名", "第11-30名", "第31-50名", "第51-100名"};

void Statistic(const std::string& code, const std::string& object, const std::string& entrance) {
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, code, object, entrance, "");
}

void SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

void SetText(const engine::Handle<engine::Text>& text, int value) {
  if (engine::Text* t = text.get()) t->SetText(std::to_string(value));
}

}  // namespace

ChristmasRewardDialog* ChristmasRewardDialog::Show() { return ShowDialog<ChristmasRewardDialog>(); }

// Returns how many thresholds the snow meets, stopping at the first one missed, so kTierSnow has
// to rise. With thresholds 10, 20 and 30, a total of 25 gives 2 and exactly 30 gives 3.
int ChristmasRewardDialog::BaseTier(int snow) {
  int tier = 0;
  while (tier < kTiers && snow >= kTierSnow[static_cast<std::size_t>(tier)]) ++tier;
  return tier;
}

ActivityReward ChristmasRewardDialog::BaseReward(int snow) {
  ActivityReward reward;
  // Tiers add up: reaching the second pays the first and the second.
  for (int tier = 0; tier < BaseTier(snow); ++tier) reward += kTierRewards[static_cast<std::size_t>(tier)];
  return reward;
}

std::string ChristmasRewardDialog::SwitchBase(int tier) {
  if (tier >= 1 && tier <= kTiers) return kTierLabels[tier - 1];
  // Tier 0, when no threshold was met, gets this label with its number too.
  return kUnknownLabel + std::to_string(tier) + ")";
}

std::string ChristmasRewardDialog::SwitchRank(int id) {
  if (id >= 1 && id <= static_cast<int>(std::size(kRankLabels))) return kRankLabels[id - 1];
  return kUnknownLabel + std::to_string(id) + ")";
}

void ChristmasRewardDialog::OnShow() {
  Dialog::OnShow();
  InitReward();
  TextLocalizer::Apply(rankingText.get(), "Christmas_Snow_Myranking");
  TextLocalizer::Apply(title.get(), "Christmas_Snow_Title");
  TextLocalizer::Apply(collectRewardText.get(), "Scorpions_btn_Collect");
  TextLocalizer::Apply(noRankTipText.get(), "Christmas_Snow_Noprize");
  const int total = ChristmasActivity::Instance().SnowTotalCount();
  const int rank = ChristmasRankListController::Instance().UserRank();
  Statistic("bubble_xmas_result", std::to_string(total), std::to_string(rank));
  GameSensorsDataHelper::Track("bubble_xmas_result", {KV::New("xmas_snow", total), KV::New("xmas_rank", rank)});
  ReleaseControl();
}

void ChristmasRewardDialog::InitReward() {
  const int rank = ChristmasRankListController::Instance().UserRank();
  const int total = ChristmasActivity::Instance().SnowTotalCount();
  SetText(userRankText, rank);
  SetText(userCollectText, total);
  for (const auto& text : collectText) SetText(text, total);
  engine::Log::Info("christmas rank", rank);

  ActivityReward reward;
  const RankRewardData* row = RankListController::RewardForRank(rank);
  // 0 stands for a rank without a reward row; SwitchRank then reports it with the unknown label.
  rewardId = row ? row->id : 0;
  if (row) reward = ActivityReward{.coins = row->Coins, .bombs = row->Bomb, .beams = row->Beam};
  if (RankingRewardItem* item = rankingRewardItem.get()) {
    item->gameObject()->SetActive(row != nullptr);
    if (row) item->ShowReward(row->Coins, row->Bomb, row->Beam);
  }
  if (engine::Text* tip = noRankTipText.get()) tip->gameObject()->SetActive(row == nullptr);
  SetShown(firstPrize, rank == 1);

  baseTier = BaseTier(total);
  for (int tier = 0; tier < kTiers; ++tier) {
    // baseTier is a count and tier starts at 0, so with baseTier 2 the entries 0 and 1 are reached
    // and 2 is not.
    const bool reached = tier < baseTier;
    SetShown(getFlag[static_cast<std::size_t>(tier)], reached);
    // The count sits under a parent object that is hidden once the tier is reached, where the flag
    // shows instead. collectText and getFlag must therefore list the tiers in the same order.
    if (engine::Text* text = collectText[static_cast<std::size_t>(tier)].get())
      if (engine::GameObject* parent = text->gameObject()->parent()) parent->SetActive(!reached);
  }
  // Added to the rank reward, so a player without a reward row still gets the tiers.
  reward += BaseReward(total);
  coinsNum = reward.coins;
  bombNum = reward.bombs;
  beamNum = reward.beams;

  Statistic("bubble_xmas_basereward", std::to_string(baseTier), "");
  GameSensorsDataHelper::Track("bubble_xmas_basereward", {KV::New("xmas_basereward", SwitchBase(baseTier))});
  Statistic("bubble_xmas_rankreward", std::to_string(rewardId), "");
  GameSensorsDataHelper::Track("bubble_xmas_rankreward", {KV::New("xmas_rankreward", SwitchRank(rewardId))});
}

void ChristmasRewardDialog::GetReward() {
  Prefs::Instance().SetBool(PrefsKeyDef::CHRISTMAS_REWARD_FLAG, false);
  // Drops steps left from an earlier call, so no notice shows twice.
  dialogs.clear();
  const ActivityReward reward{.coins = coinsNum, .bombs = bombNum, .beams = beamNum};
  const int rank = ChristmasRankListController::Instance().UserRank();
  // Everything is paid now, before any notice shows, so that a game closed during the notices
  // keeps the reward whose flag is already cleared. Boosters without coins are a reward too.
  if (reward.Pay(nullptr, false)) {
    // The pack dialog shows coins and boosters together; the plain coin dialog is enough only when
    // there are no boosters.
    if (bombNum > 0 || beamNum > 0)
      dialogs.emplace_back([reward] { return PackGetDialog::Show({reward.coins, reward.bombs, reward.beams}) != nullptr; });
    else
      dialogs.emplace_back([reward] { return RewardDialog::Show(reward.coins, RewardDialog::kCoins, false) != nullptr; });
    // Queued after the reward notice, so the player sees the amounts first and the first-prize
    // dialog second.
    if (rank == 1) {
      Prefs::Instance().SetBool(PrefsKeyDef::CHRISTMAS_RANKING_FIRST, true);
      GameData::Instance().SetNewEmitter(true);
      dialogs.emplace_back([] { return RankingFirstDialog::Show(RankingFirstDialog::kFirstPrize) != nullptr; });
    }
  } else {
    engine::Log::Info("无奖励");
    dialogs.emplace_back([] { return RankingFirstDialog::Show(RankingFirstDialog::kNoPrize) != nullptr; });
  }
  engine::Handle<ChristmasRewardDialog> self(this);
  // Closing is the last step, so it waits for the notices. It returns true because its work is
  // done by the timer, and both callbacks check the handle in case the dialog is gone by then.
  dialogs.emplace_back([self] {
    if (ChristmasRewardDialog* dialog = self.get())
      dialog->Invoke(kCloseTimer, kCloseDelaySeconds, [self] {
        if (ChristmasRewardDialog* d = self.get()) {
          d->ReleaseControl();
          d->Dismiss();
        }
      });
    return true;
  });
  RunNextStep();
}

void ChristmasRewardDialog::RunNextStep() {
  // A step whose dialog did not open (logged where it failed) must not hold up the ones after it.
  while (!dialogs.empty()) {
    std::function<bool()> step = std::move(dialogs.front());
    // The step leaves the queue before it runs, so a nested call made while its dialog opens would
    // take the following step and not this one again.
    dialogs.pop_front();
    if (step()) return;
  }
}

void ChristmasRewardDialog::OnTranslucentShow() {
  Dialog::OnTranslucentShow();
  // Before "Collect" the queue is empty and this does nothing; afterwards it moves on by one
  // notice.
  RunNextStep();
}

void ChristmasRewardDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick() || !CanClickButton()) return;
  // Control is taken before the click is handled. "Exit" and unknown objects give it back at once,
  // while "Collect" keeps it until the closing step, so the notices run without it being released.
  GetControl();
  Dialog::OnClick(go);
  const std::string& name = go->name();
  if (name == "Collect") {
    GetReward();
  } else if (name == "Exit") {
    // Leaving this way pays nothing and does not touch the reward flag, which only GetReward
    // clears here.
    ReleaseControl();
    Dismiss();
  } else {
    ReleaseControl();
  }
}

}  // namespace bubble
