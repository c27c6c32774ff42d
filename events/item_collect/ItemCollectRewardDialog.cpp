/*
 * Works out the end reward when the dialog opens and pays it on "Collect". InitReward leaves the
 * sums in members, and GetReward pays those without calculating again, so the player gets what was
 * shown. GetReward also queues the dialogs that follow: RunNext starts the first, and each later
 * one starts from OnTranslucentShow. The last entry closes this dialog.
 */
#include "events/item_collect/ItemCollectRewardDialog.h"

#include <string>

#include "core/common/GameData.h"
#include "core/common/KV.h"
#include "core/common/PlayAnalytics.h"
#include "core/common/TimeHelper.h"
#include "core/prefs/Prefs.h"
#include "core/prefs/PrefsHelper.h"
#include "core/prefs/PrefsKeyDef.h"
#include "core/tables/RankRewardData.h"
#include "economy/PackGetDialog.h"
#include "economy/RewardDialog.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "events/ActivityReward.h"
#include "events/RankListController.h"
#include "events/RankingFirstDialog.h"
#include "events/RankingRewardItem.h"
#include "events/item_collect/ItemCollectActivity.h"
#include "services/sdk/CompanySDKHelper.h"
#include "services/sdk/CompanySDKID.h"
#include "ui/widgets/TextLocalizer.h"

namespace bubble {
namespace {

constexpr const char* kClose = "Close";
constexpr const char* kRewardLabel = "收集活动奖励";
constexpr const char* kNoGetId = "空";

void Statistic(const std::string& code, const std::string& object, const std::string& entrance) {
  CompanySDKHelper::StatisticsFor103(CompanySDKID::IDForProtocol103, code, object, entrance,
                                     TimeHelper::GetDateNowStatistics());
}

std::string TierLabel(int tier) {
  switch (tier) {
    case 1: return "第一档";
    case 2: return "第二档";
    case 3: return "第三档";
    default: return std::to_string(tier);
  }
}

// `coinsBefore` is the balance without the reward, so the event has to be sent before the coins
// are paid.
void CoinsGotEvent(int coinsBefore, int coins) {
  PlayAnalytics::Shared().Track("bubble_coin_get", {KV::New("coin_remain", coinsBefore), KV::New("get_tpye", kRewardLabel),
                                                    KV::New("get_number", coins), KV::New("get_cash", 0),
                                                    KV::New("get_id", kNoGetId)});
}

}  // namespace

ItemCollectRewardDialog* ItemCollectRewardDialog::Show() { return ShowDialog<ItemCollectRewardDialog>(); }

void ItemCollectRewardDialog::OnShow() {
  Dialog::OnShow();
  const RankListController& list = RankListController::Instance();
  Statistic("bubble_collect_result", std::to_string(list.Total()), std::to_string(list.userRank));
  InitReward();
  TextLocalizer::Apply(title.get(), "Scorpions_Title");
  TextLocalizer::Apply(rankingText.get(), "Scorpions_Myranking");
  TextLocalizer::Apply(collectRewardText.get(), "Scorpions_btn_Collect");
  TextLocalizer::Apply(noRankTipText.get(), "Scorpions_Noprize");
  if (engine::Text* rank = userRankText.get()) rank->SetText(list.userRank > 0 ? std::to_string(list.userRank) : "-");
  if (engine::Text* total = userCollectText.get()) total->SetText(std::to_string(list.Total()));
  RolePicture::Show(emitter.get(), roles);
  ReleaseControl();
}

void ItemCollectRewardDialog::InitReward() {
  // Everything below adds to these sums, so without the reset a second call would double the
  // reward.
  coinsNum = bombNum = beamNum = rankRewardId = baseTier = 0;
  const RankListController& list = RankListController::Instance();
  const int rank = list.userRank;
  const int total = list.Total();

  // No row means that the rank pays nothing: the reward cell is hidden and the no-prize text takes
  // its place. The base tiers are still added.
  const RankRewardData* row = RankListController::RewardForRank(rank);
  if (row) {
    coinsNum += row->Coins;
    bombNum += row->Bomb;
    beamNum += row->Beam;
    rankRewardId = row->id;
    if (RankingRewardItem* cell = rankingRewardItem.get()) cell->ShowReward(row->Coins, row->Bomb, row->Beam);
  }
  if (RankingRewardItem* cell = rankingRewardItem.get()) cell->gameObject()->SetActive(row != nullptr);
  if (engine::Text* tip = noRankTipText.get()) tip->gameObject()->SetActive(row == nullptr);
  if (engine::GameObject* first = firstPrize.get()) first->SetActive(rank == 1);

  // Tiers add up: a total of 650 reaches 300 and 600, giving 20 coins, 1 bomb and no beam on top
  // of the rank reward. baseTier ends at 2, as the limits rise and the last one reached wins; the
  // third tier shows 650.
  for (std::size_t i = 0; i < kTiers; ++i) {
    const bool reached = total >= kTierTotals[i];
    if (reached) {
      coinsNum += kTierCoins[i];
      bombNum += kTierBombs[i];
      beamNum += kTierBeams[i];
      baseTier = static_cast<int>(i) + 1;
    }
    if (engine::GameObject* mark = getFlag[i].get()) mark->SetActive(reached);
    if (engine::Text* text = collectText[i].get()) {
      text->gameObject()->SetActive(!reached);
      text->SetText(std::to_string(total));
    }
  }

  Statistic("bubble_collect_basereward", std::to_string(baseTier), "");
  Statistic("bubble_collect_rankreward", std::to_string(rankRewardId), "");
  PlayAnalytics::Shared().Track("bubble_collect_result", {KV::New("collect_number", total), KV::New("collect_rank", rank),
                                                          KV::New("basereward_type", TierLabel(baseTier)),
                                                          KV::New("rankreward_type", RankListController::RewardLabel(rankRewardId))});
}

void ItemCollectRewardDialog::GetReward() {
  // Guards against a second payment if "Collect" gets through again while the follow-up dialogs
  // are running.
  if (paid) return;
  paid = true;
  dialogs.clear();
  const ActivityReward reward{.coins = coinsNum, .bombs = bombNum, .beams = beamNum};
  const int rank = RankListController::Instance().userRank;
  if (!reward.Empty()) {
    if (rank == 1) {
      // This stored flag is what ItemCollectActivity::IsActivityEnable reads to keep the event
      // from opening again.
      Prefs::Instance().SetBool(PrefsKeyDef::ITEM_COLLECT_RANK_FIRST, true);
      GameData::Instance().SetNewEmitter(true);
      // Queued before the reward's own dialog, so the first-place notice comes first.
      dialogs.emplace_back([] { RankingFirstDialog::Show(RankingFirstDialog::kFirstPrize); });
    }
    // Sent before Pay, while GetCoins still returns the old balance.
    if (coinsNum > 0) CoinsGotEvent(PrefsHelper::Instance().GetCoins(), coinsNum);
    // Paid at once, boosters without coins included; the dialog listing it follows in the queue.
    reward.Pay(nullptr, false);
    // One bomb or beam is enough for the pack dialog, which takes the amounts in the order coins,
    // bombs, beams: {20, 1, 0} for the 650 above without a rank reward. Coins alone go to the
    // plain coin dialog.
    if (bombNum != 0 || beamNum != 0) {
      const std::vector<int> amounts = {coinsNum, bombNum, beamNum};
      dialogs.emplace_back([amounts] { PackGetDialog::Show(amounts); });
    } else {
      dialogs.emplace_back([coins = coinsNum] { RewardDialog::Show(coins, RewardDialog::kCoins, false); });
    }
  } else {
    engine::Log::Info("无奖励");
    dialogs.emplace_back([] { RankingFirstDialog::Show(RankingFirstDialog::kNoPrize); });
  }
  // The reward is in the balances now: only now is it no longer pending.
  ItemCollectActivity::Instance().SetRewardFlag(false);
  // Goes in last, so it runs once the dialogs before it have had their turn, and then closes this
  // one after the delay.
  dialogs.emplace_back([this] { Invoke(kClose, kCloseDelaySeconds, [this] { Dismiss(); }); });
  RunNext();
}

// Moves the queue on when this dialog is on top again. Before "Collect" the queue is empty and
// nothing happens.
void ItemCollectRewardDialog::OnTranslucentShow() {
  Dialog::OnTranslucentShow();
  RunNext();
}

void ItemCollectRewardDialog::RunNext() {
  if (dialogs.empty()) return;
  // The entry is moved out and popped before it runs, so a call that leads back into RunNext meets
  // the next entry and not the same one again.
  std::function<void()> next = std::move(dialogs.front());
  dialogs.pop_front();
  next();
}

void ItemCollectRewardDialog::OnClick(engine::GameObject* go) {
  if (!go || !CanClick() || !CanClickButton()) return;
  Dialog::OnClick(go);
  if (go->name() == "Collect") {
    GetControl();
    GetReward();
  } else if (go->name() == "Exit") {
    Dismiss();
  }
}

}  // namespace bubble
