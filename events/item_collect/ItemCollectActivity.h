#pragma once
// The item-collect event: rotation event 0. For four days ladybugs ride on bubbles of normal
// levels (4, or 5 on a hard level); freeing a ladybug's bubble catches it. After a won level with
// a catch the event wheel (TurnTableDialog) multiplies the catch into the event total, which ranks
// the player on the simulated leaderboard (RankListController). When the turn is over the map
// shows the end dialog once (ItemCollectRewardDialog), paying by final rank and by total; first
// place also gives the new launcher skin and ends the event for good (the rotation skips it).
//
// A level is counted once per turn ("item_collect_level_" + order, set by the wheel's Collect);
// a counted level gets no ladybugs again in that turn. The per-level counters live in memory and
// reset at every level start.
//
// The board places the ladybugs through GameView::GenerateScorpions (which calls
// OnNewLevelStart, CanCollectScorpion and GenerateScorpions here), reports caught ones through
// Collect and each settled shot through the OnRoundEnd slot.
//
// One instance for the whole run (Instance()). Main thread only.

#include <string>
#include <vector>

#include "core/common/CallbackKey.h"
#include "engine/Object.h"
#include "events/ActivityBase.h"

namespace bubble {

class Bubble;
class ScorpionRender;
struct LevelFlowHooks;

class ItemCollectActivity : public ActivityBase {
 public:
  static constexpr int kLadybugs = 4;
  static constexpr int kLadybugsOnHardLevels = 5;
  /// Shots until a ladybug chased away by a shot that burst nothing returns.
  static constexpr int kReturnAfterShots = 3;
  /// New ladybugs are placed only while more bubbles than these are on screen and on the board.
  static constexpr int kMinVisibleBubbles = 20;
  static constexpr int kMinBoardBubbles = 50;
  /// Ladybugs caught in a level from which a loss warns of the lost catch.
  static constexpr int kFailTipCatch = 10;
  /// The continue offer's reason for that warning (GameView::LoseStopReason::ItemCollect).
  static constexpr int kLossWarning = 2;

  static ItemCollectActivity& Instance();
  /// Fills the board's questions about the event (LevelFlowHooks: open, the catch, which levels
  /// carry ladybugs, placing and catching them, the leaderboard update after a win).
  static void ConnectLevelFlow(LevelFlowHooks& hooks);

  /// The player's event total (the leaderboard score), stored as "item_total_collect_count".
  int TotalCollectCount();
  void SetTotalCollectCount(int total);

  /// The level gets ladybugs: the event is open, the level is a normal one and not counted yet.
  bool CanCollectScorpion(int levelOrder) const;
  /// The level's catch was already counted in this turn.
  bool HasGetReward(int levelOrder) const;
  /// The event is open and at least kFailTipCatch ladybugs were caught in this level.
  bool NeedShowFailTip() const;
  /// Stores the end-reward flag (and mirrors it in canCollectReward). The end dialog clears it
  /// once the reward is paid.
  void SetRewardFlag(bool flag);
  /// An end reward is pending (the map shows the end dialog once the turn is over).
  bool RewardPending() const;
  /// Opens the end dialog (ItemCollectRewardDialog); false without a layer stack.
  bool ShowEndReward();

  // --- the board's calls ---
  /// A level is laid out: the counters reset, the level's counter shows 0, and the ladybugs
  /// placed next show when the level's play starts ("event_game_start").
  void OnNewLevelStart();
  /// Places up to `num` ladybugs on distinct random bubbles of the list (fewer when the list is
  /// shorter, logged), shown or hidden.
  void GenerateScorpions(std::vector<Bubble*> visibleBubbles, int num, bool show);
  /// The ladybug on the bubble is caught; a bubble without one changes nothing.
  void Collect(Bubble* bubble);
  /// After each settled shot: a ladybug leaves on a shot that burst and caught nothing, returns
  /// after kReturnAfterShots shots; the ladybugs crawl; caught and returning ones are placed anew
  /// while the board is large enough, else owed.
  void OnRoundEnd(const std::vector<Bubble*>& visibleBubbles, bool needRemoveOne) override;
  int LossWarning(int levelOrder) const override;

  // --- ActivityBase ---
  void OnActivityOpen() override { itemCollectOpen = true; }
  void OnActivityClose() override { itemCollectOpen = false; }
  /// A new turn: total 0, the reward flag set, every level uncounted, a new leaderboard.
  void OnActivityNew() override;
  /// False once first place was won.
  bool IsActivityEnable() const override;
  std::string TitleKey() const override { return "Scorpions_Title"; }
  /// Main: the event's dialog; EndReward: the end dialog, which takes the pending reward.
  bool ShowScreen(Screen screen, MapLayer* map) override;
  /// EndReward while the end reward waits (RewardPending).
  bool ScreenDue(Screen screen) const override { return screen == Screen::EndReward && RewardPending(); }
  void OnAppStart() override;

  /// The ladybugs on the board now (those whose bubble is gone are left out).
  std::vector<ScorpionRender*> Scorpions() const;

  bool canCollectReward = false;
  bool itemCollectOpen = false;
  int levelCollectCount = 0;
  int roundCollectCount = 0;
  int hideScorpionCount = 0;
  std::vector<engine::Handle<ScorpionRender>> scorpions;
  std::vector<int> scorpionBackCounter;

 private:
  ItemCollectActivity();
  void ShowScorpions();

  int totalCollectCount = 0;
  CallbackKey gameStartListener;
  bool listening = false;
};

}  // namespace bubble
