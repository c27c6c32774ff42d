#pragma once
// The boss challenge's dialog, opened from the map: the time left of the edition, today's free
// runs, the best score and the boss leaderboard, with "Start" (a free run, else the purchase of
// one, else the tip that none is left), "Ranking" (the rewards by rank) and "Exit". Once the
// edition is over with its reward still due it shows only "Collect", which pays the reward of
// the player's rank ("Data_RankReward": the first row whose Rank reaches it) and closes the
// dialog a second after the reward's own dialog.
//
// The reward stays due until "Collect" is tapped: leaving the dialog or the app before that
// keeps it for the next opening.
//
// Made from the template "Layers/Prefab/Dialogs/BossChallengeDialog" by Show and destroyed when
// it closes. Main thread only.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "events/ActivityReward.h"
#include "ui/layers/Dialog.h"

namespace engine {
class Text;
}

namespace bubble {

class BossRankListPanel;
class MapLayer;

class BossChallengeDialog : public Dialog {
 public:
  static constexpr std::string_view PATH = "BossChallengeDialog";
  /// After a bought run's purchase dialog closes, and after the reward's dialog closes.
  static constexpr double kAutoStartDelaySeconds = 1.0;
  static constexpr double kCloseDelaySeconds = 1.0;

  // --- set in the template ---
  engine::Handle<engine::Text> title, rankRewardText, descriptionTime, highScoreText, tipText, freePlayCountText,
      collectButtonText;
  engine::Handle<BossRankListPanel> rankList;
  engine::Handle<engine::GameObject> startBtn, exitBtn, collectBtn, spider;

  int freePlayCount = 0;
  int canBuyPlayCount = 0;
  /// What is left of the edition when the dialog opened (negative once it is over).
  std::int64_t remainTime = 0;
  /// The end reward found for the player's rank, and its "Data_RankReward" id (0: none).
  ActivityReward reward;
  int rewardId = 0;
  /// The reward was handed out; the dialog closes when it is back on top.
  bool getRewardEnd = false;

  /// Opens the dialog over `layer` (the map whose pop-ups a run start clears; may be null).
  static BossChallengeDialog* Show(MapLayer* layer);

  /// Growth pass and leaderboard, texts, today's runs, the countdown and the collect state.
  void InitParam();
  /// The collect state when the edition is over (`remainTime` < 0) and its reward is due: only
  /// "Collect" shows and the reward of the player's rank is looked up; else "Start" and "Exit".
  void InitReward(std::int64_t remainTime);
  /// Whether the dialog shows its collect state.
  bool CollectState() const { return collectState; }

  /// The analytics label of a "Data_RankReward" id.
  static std::string SwitchReward(int rewardId);

  void OnClick(engine::GameObject* go) override;
  void OnTranslucentShow() override;

 private:
  void PressStart();
  void GetReward();
  void ShowFreePlays();
  engine::Routine PlayBossLevel(double delay);

  engine::Handle<MapLayer> layer;
  bool collectState = false;
};

}  // namespace bubble
