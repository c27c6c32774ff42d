#pragma once
// The Christmas event's end reward, opened by the map once the edition is over while
// "christmas_reward_flag" is set: the player's final rank and snow, the rank reward of
// "Data_RankReward" (or "Christmas_Snow_Noprize"), the first prize for rank 1, and the three base
// tiers reached at 500, 700 and 1000 snow (10 coins; 10 coins and a bomb; 20 coins, a bomb and a
// beam; cumulative). "Collect" clears the flag, pays everything at once and then shows, one after
// another, what it paid (the coin reward dialog, or the pack dialog when boosters are in it), the
// first-place notice for rank 1 or the no-prize notice when nothing was won, and closes itself a
// second after the last. "Exit" closes without collecting (the map offers it again).
//
// Made from the template "Layers/Prefab/Dialogs/ChristmasRewardDialog" by Show and destroyed when
// it closes. Main thread only.

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "events/ActivityReward.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
}

namespace bubble {

class RankingRewardItem;

class ChristmasRewardDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "ChristmasRewardDialog";
  static constexpr int kTiers = 3;
  /// The snow each base tier needs, and what it adds.
  static constexpr std::array<int, kTiers> kTierSnow{500, 700, 1000};
  static constexpr std::array<ActivityReward, kTiers> kTierRewards{
      ActivityReward{.coins = 10}, ActivityReward{.coins = 10, .bombs = 1},
      ActivityReward{.coins = 20, .bombs = 1, .beams = 1}};
  static constexpr double kCloseDelaySeconds = 1.0;

  // --- set in the template ---
  engine::Handle<engine::Text> title, rankingText, collectRewardText, userRankText, userCollectText, noRankTipText;
  engine::Handle<RankingRewardItem> rankingRewardItem;
  engine::Handle<engine::GameObject> firstPrize;
  /// The "reached" marks of the base tiers, and the snow shown at each.
  std::array<engine::Handle<engine::GameObject>, kTiers> getFlag;
  std::array<engine::Handle<engine::Text>, kTiers> collectText;

  /// The reward to hand out, as InitReward found it.
  int coinsNum = 0, bombNum = 0, beamNum = 0;

  /// Opens the reward; null (logged) without a layer stack.
  static ChristmasRewardDialog* Show();
  /// The highest base tier a snow total reaches (0 for none) and what the tiers up to it add.
  static int BaseTier(int snow);
  static ActivityReward BaseReward(int snow);
  /// The analytics labels of a base tier and of a rank reward's id.
  static std::string SwitchBase(int tier);
  static std::string SwitchRank(int rewardId);

  /// Works out and shows the reward (the rank and snow of the last update; none is run here).
  void InitReward();
  /// "Collect": see above.
  void GetReward();

  void OnShow() override;
  /// Back on top after a step's dialog: the next step.
  void OnTranslucentShow() override;
  void OnClick(engine::GameObject* go) override;

 private:
  void RunNextStep();

  /// The steps after Collect; each answers whether it opened a dialog to wait for.
  std::deque<std::function<bool()>> dialogs;
  int rewardId = 0;
  int baseTier = 0;
};

}  // namespace bubble
