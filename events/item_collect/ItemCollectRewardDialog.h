#pragma once
// The item-collect event's end reward, shown by the map once a turn is over with its reward
// pending: the player's final rank and total, the rank reward of "Data_RankReward" (or the no-
// prize text), the first-prize mark at rank 1, and the three base tiers by total (300: 10 coins;
// 600: 10 coins and a bomb; 900: 20 coins, a bomb and a beam; cumulative) with a mark on each
// reached tier and the total under the others.
//
// "Collect" pays everything at once (coins, bombs and beams, boosters without coins included),
// clears the pending flag only then, and shows in turn the first-place notice with the new
// launcher (rank 1; the event then never opens again), the pack or coin dialog, or the no-prize
// notice, closing itself a second after the last. "Exit" closes and keeps the reward pending for
// the next visit to the map.
//
// Made from the template "Layers/Prefab/Dialogs/ItemCollectRewardDialog" by Show and destroyed
// when it closes. Main thread only.

#include <array>
#include <deque>
#include <functional>
#include <string_view>

#include "engine/Object.h"
#include "events/RolePicture.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace bubble {

class RankingRewardItem;

class ItemCollectRewardDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "ItemCollectRewardDialog";
  static constexpr std::size_t kTiers = 3;
  /// The totals that reach the base tiers, and what each adds.
  static constexpr std::array<int, kTiers> kTierTotals = {300, 600, 900};
  static constexpr std::array<int, kTiers> kTierCoins = {10, 10, 20};
  static constexpr std::array<int, kTiers> kTierBombs = {0, 1, 1};
  static constexpr std::array<int, kTiers> kTierBeams = {0, 0, 1};
  static constexpr double kCloseDelaySeconds = 1.0;

  // --- the reward, summed by InitReward ---
  int coinsNum = 0;
  int bombNum = 0;
  int beamNum = 0;
  int rankRewardId = 0;  // the paying "Data_RankReward" row, 0 for none
  int baseTier = 0;      // the highest base tier reached, 0 for none
  std::deque<std::function<void()>> dialogs;

  // --- set in the template ---
  engine::Handle<RankingRewardItem> rankingRewardItem;
  engine::Handle<engine::Text> noRankTipText, userRankText, userCollectText, title, rankingText, collectRewardText;
  engine::Handle<engine::GameObject> firstPrize;
  std::array<engine::Handle<engine::GameObject>, kTiers> getFlag;
  std::array<engine::Handle<engine::Text>, kTiers> collectText;
  engine::Handle<engine::Image> emitter;
  RolePicture::Sprites roles;

  static ItemCollectRewardDialog* Show();

  void OnShow() override;
  void OnTranslucentShow() override;
  void OnClick(engine::GameObject* go) override;

  /// Sums the rank reward and the base tiers and shows them (with their statistics).
  void InitReward();
  /// Pays the reward and queues what follows (the button "Collect").
  void GetReward();

 private:
  void RunNext();
  bool paid = false;
};

}  // namespace bubble
