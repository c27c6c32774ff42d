#pragma once
// The winning streak: rotation event 1. For three days each first win of a normal level raises
// the streak level; while it is above 0 every level starts with fire bubbles already shot onto
// the board (2, 3 and 5 for streak levels 1, 2 and 3 or more). A lost level whose continue offer
// is declined, and leaving or restarting a level from the pause menu, end the streak. The level
// lives in memory only: it is 0 at every start of the app and at every new turn.
//
// The board hears of wins through its LevelEvent slots and asks the streak for the loss warning
// and the fire bubbles; the level dialogs call it directly. Its screen is WinningStreakDialog.
//
// One instance for the whole run (Instance()). Main thread only.

#include <string>
#include <vector>

#include "events/ActivityBase.h"

namespace engine {
class GameObject;
}

namespace bubble {

class WinningStreakActivity : public ActivityBase {
 public:
  static constexpr int kMaxStage = 3;

  static WinningStreakActivity& Instance();

  /// The streak level.
  int winningStreakLevel = 0;

  /// A normal level (order below 10000) was won for the first time: refreshes the event and,
  /// while it is open, raises the streak (reported). True when it rose.
  bool WinningLevelUp(int levelOrder);
  /// Ends the streak (reported, even when there was none).
  void ClearLevel();
  /// The event is open, the streak is above 0 and the level is not a Christmas level.
  bool HasWinningBuff() const;
  /// The buff stage: min(level, 3) - 1, or -1 without a buff.
  int BuffStage() const;
  /// Shows the stage's mark only (none without a buff) and returns the stage, or -1.
  int InitWinningBuff(const std::vector<engine::GameObject*>& marks) const;
  /// Fire bubbles for min(level, 3): 2, 3 or 5; 0 for level 0.
  int GetBuffBubbleCount() const;

  void OnActivityNew() override;
  std::string TitleKey() const override { return "Blessing_Title"; }
  /// Main: the streak dialog.
  bool ShowScreen(Screen screen, MapLayer* map) override;
  void OnAppStart() override;

  void OnWin(int levelOrder) override;
  /// The streak warning (1) while the buff holds.
  int LossWarning(int levelOrder) const override;
  /// The buff's fire bubbles while it holds.
  int FireBubblesAtStart(int levelOrder) const override;

 private:
  WinningStreakActivity();
};

}  // namespace bubble
